// A value of an XML property list: an array, a dictionary, or a plain value that is kept as its text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

class PropertyList final {
 public:
  enum class Kind { Nothing, Plain, Array, Dictionary };

  // The root value. Empty, and logged, when the file is missing or damaged.
  static std::optional<PropertyList> load(const std::string& path);

  Kind kind() const { return kind_; }

  // The values of an array or a dictionary, in the file's order.
  const std::vector<PropertyList>& items() const { return items_; }
  // A dictionary's value; one of `Kind::Nothing` when there is no such key.
  const PropertyList& operator[](std::string_view key) const;

  // A plain value as it is written; "true" or "false" for a flag. Empty for the other kinds.
  const std::string& text() const { return text_; }
  // Empty unless the text is a finite number.
  std::optional<float> number() const;

 private:
  static PropertyList parse(const tinyxml2::XMLElement& element);

  Kind kind_ = Kind::Nothing;
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<PropertyList> items_;
};

// Reads "{x, y}". Any other text gives (0, 0).
Vec2 pointFromText(std::string_view text);

}  // namespace engine
