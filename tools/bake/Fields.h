// Reads the values of a JSON source. Each function throws `BadSource` for `entry` when a value is not what it
// asks.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tools/bake/Job.h"

namespace bake {

struct Point {
  double x = 0;
  double y = 0;
};

// `value` must be an object that has none but the `known` fields.
void checkFields(const Json& value, std::initializer_list<std::string_view> known, const std::string& entry);

const Json& required(const Json& object, const std::string& field, const std::string& entry);

// An absent field reads as an empty list or object.
const Json& listField(const Json& object, const std::string& field, const std::string& entry);
const Json& objectField(const Json& object, const std::string& field, const std::string& entry);

std::string asText(const Json& value, const std::string& entry);
bool asFlag(const Json& value, const std::string& entry);
double asNumber(const Json& value, const std::string& entry);
double asPositive(const Json& value, const std::string& entry);
double asOpacity(const Json& value, const std::string& entry);  // 0 to 1
Point asPoint(const Json& value, const std::string& entry);
Point asScale(const Json& value, const std::string& entry);               // a factor, or [x, y]
std::array<int, 3> asColor(const Json& value, const std::string& entry);  // "#rrggbb"

}  // namespace bake
