/*
 * Turns an XML property list into a tree of values, by recursion over its elements. `load` reads
 * and parses the text, and `parse` throws on an element that does not fit, which gives up the
 * whole list with one log line. Numbers and points are not checked there: they stay text until a
 * caller asks for them.
 */
#include "engine/files/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

constexpr std::string_view kPlainElements[] = {"string", "real", "integer", "date", "data"};

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::optional<float> numberFromText(std::string_view text) {
  text = trimmed(text);
  const char* const end = text.data() + text.size();
  float number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Refuses a number with something after it, such as "12px", and the "inf" and "nan" that
  // `from_chars` accepts.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string textOf(const XMLElement& element) {
  // `GetText` gives null for an element without text, such as an empty string.
  return element.GetText() ? element.GetText() : "";
}

[[noreturn]] void reject(const XMLElement& element, const char* reason) {
  throw std::runtime_error(formatText("line %d: <%s> %s", element.GetLineNum(), element.Name(), reason));
}

}  // namespace

std::optional<PropertyList> PropertyList::load(const std::string& path) {
  const std::optional<std::string> text = files::read(path);
  if (!text) return std::nullopt;
  try {
    tinyxml2::XMLDocument document;
    if (document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) {
      throw std::runtime_error(document.ErrorName());
    }
    const XMLElement* list = document.FirstChildElement("plist");
    if (!list || !list->FirstChildElement()) throw std::runtime_error("it holds no property list");
    return parse(*list->FirstChildElement());
  } catch (const std::runtime_error& error) {
    logBadFile(path, error.what());
    return std::nullopt;
  }
}

PropertyList PropertyList::parse(const XMLElement& element) {
  const std::string_view name = element.Name();
  PropertyList value;
  if (name != "array" && name != "dict") {
    const bool isFlag = name == "true" || name == "false";
    if (!isFlag && std::ranges::count(kPlainElements, name) == 0) reject(element, "is no value");
    value.kind_ = Kind::Plain;
    value.text_ = isFlag ? std::string(name) : textOf(element);
    return value;
  }

  value.kind_ = name == "dict" ? Kind::Dictionary : Kind::Array;
  for (const XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (value.kind_ == Kind::Dictionary) {
      if (std::string_view(child->Name()) != "key") reject(*child, "has no key");
      if (!child->NextSiblingElement()) reject(*child, "has no value");
      value.keys_.push_back(textOf(*child));
      // In a dictionary, keys and values alternate as siblings. Moving on to the value here makes
      // the loop's own step land on the next key.
      child = child->NextSiblingElement();
    }
    value.items_.push_back(parse(*child));
  }
  return value;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
  static const PropertyList kNothing;
  const auto found = std::ranges::find(keys_, key);
  // `keys_` and `items_` run in parallel, and of two equal keys the first counts. Arrays and plain
  // values have no keys, so a chain of lookups can run through a missing one and end at
  // `kNothing`.
  return found == keys_.end() ? kNothing : items_[found - keys_.begin()];
}

std::optional<float> PropertyList::number() const {
  return numberFromText(text_);
}

Vec2 pointFromText(std::string_view text) {
  text = trimmed(text);
  const size_t comma = text.find(',');
  if (!text.starts_with('{') || !text.ends_with('}') || comma == std::string_view::npos) return {};
  // For "{12, 34.5}" the comma is at 3, which gives "12" and " 34.5"; the space is trimmed with
  // the number. A nested "{{0,0},{4,4}}" fails on "{0" and gives (0, 0).
  const std::optional<float> x = numberFromText(text.substr(1, comma - 1));
  const std::optional<float> y = numberFromText(text.substr(comma + 1, text.size() - comma - 2));
  return x && y ? Vec2{*x, *y} : Vec2{};
}

}  // namespace engine
