// Reading the JSON that the baker writes: rigs, atlases and layouts, which are read while a scene loads. This
// parser reads them many times faster than the one that writes them. A value that is missing or of another
// kind throws a `std::exception`, for the file's reader to report.
#pragma once

#include <simdjson.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Geometry.h"

namespace engine::baked {

using Value = simdjson::dom::element;
using List = simdjson::dom::array;
using Object = simdjson::dom::object;

// Its values hold as long as it lives.
class Document {
 public:
  explicit Document(const std::string& text) : root_(parser_.parse(text)) {}
  Value root() const { return root_; }

 private:
  simdjson::dom::parser parser_;
  Value root_;
};

template <class T>
T as(Value value) {
  if constexpr (std::is_same_v<T, bool>) {
    return static_cast<bool>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return std::string(static_cast<std::string_view>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(static_cast<double>(value));
  } else if constexpr (std::is_unsigned_v<T>) {
    return static_cast<T>(static_cast<std::uint64_t>(value));
  } else {
    return static_cast<T>(static_cast<std::int64_t>(value));
  }
}

inline float number(Value value) {
  return as<float>(value);
}

inline std::string text(Value value) {
  return as<std::string>(value);
}

inline Vec2 pair(Value value) {
  return {number(value.at(0)), number(value.at(1))};
}

inline bool has(Value object, const char* field) {
  return object[field].error() == simdjson::SUCCESS;
}

template <class T>
T valueOr(Value object, const char* field, T otherwise) {
  const simdjson::simdjson_result<Value> found = object[field];
  return found.error() == simdjson::SUCCESS ? as<T>(found.value_unsafe()) : otherwise;
}

}  // namespace engine::baked
