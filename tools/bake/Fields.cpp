/*
 * Checks JSON values as they are read, so that a baker gets either a plain C++ value or an
 * exception that names the entry and quotes the value. The checks all go through one helper, apart
 * from those for unknown and missing fields. Callers build `entry` as a path for the reader, and
 * the functions for lists and objects add the field's name to it.
 */
#include "tools/bake/Fields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

// `kind` completes the sentence "... is not". The quote is cut at 60 bytes, so a large object
// doesn't flood the message.
void expect(bool holds, const Json& value, const std::string& kind, const std::string& entry) {
  constexpr size_t kLongestQuote = 60;
  if (!holds) throw BadSource(entry, value.dump().substr(0, kLongestQuote) + " is not " + kind);
}

}  // namespace

// Misspelt optional fields would otherwise pass as absent ones.
void checkFields(const Json& value, std::initializer_list<std::string_view> known, const std::string& entry) {
  expect(value.is_object(), value, "an object", entry);
  for (const auto& field : value.items()) {
    if (std::ranges::find(known, field.key()) == known.end()) {
      throw BadSource(entry, "unknown field \"" + field.key() + "\"");
    }
  }
}

// The reference points into `object`, which must outlive it.
const Json& required(const Json& object, const std::string& field, const std::string& entry) {
  if (!object.contains(field)) throw BadSource(entry, "has no \"" + field + "\"");
  return object.at(field);
}

const Json& listField(const Json& object, const std::string& field, const std::string& entry) {
  // Static, because a reference to it is returned when the field is absent. A field that is there
  // but null is no list and is refused.
  static const Json kNone = Json::array();
  const Json& value = object.contains(field) ? object.at(field) : kNone;
  expect(value.is_array(), value, "a list", entry + ", " + field);
  return value;
}

const Json& objectField(const Json& object, const std::string& field, const std::string& entry) {
  static const Json kNone = Json::object();
  const Json& value = object.contains(field) ? object.at(field) : kNone;
  expect(value.is_object(), value, "an object", entry + ", " + field);
  return value;
}

std::string asText(const Json& value, const std::string& entry) {
  expect(value.is_string(), value, "a text", entry);
  return value;
}

bool asFlag(const Json& value, const std::string& entry) {
  expect(value.is_boolean(), value, "true or false", entry);
  return value;
}

double asNumber(const Json& value, const std::string& entry) {
  expect(value.is_number(), value, "a number", entry);
  return value;
}

double asPositive(const Json& value, const std::string& entry) {
  // `asNumber` runs first, so a text is reported as not being a number rather than as not above 0.
  // Zero itself is refused.
  expect(asNumber(value, entry) > 0, value, "above 0", entry);
  return value;
}

double asOpacity(const Json& value, const std::string& entry) {
  const double opacity = asNumber(value, entry);
  expect(opacity >= 0 && opacity <= 1, value, "an opacity from 0 to 1", entry);
  return opacity;
}

Point asPoint(const Json& value, const std::string& entry) {
  // The size is checked before the elements are touched. In [1, "a"] the pair passes and the
  // complaint then quotes "a" alone.
  expect(value.is_array() && value.size() == 2, value, "a pair of numbers", entry);
  return {asNumber(value[0], entry), asNumber(value[1], entry)};
}

Point asScale(const Json& value, const std::string& entry) {
  // One number serves both axes: 2 reads as (2, 2).
  return value.is_number() ? Point{value, value} : asPoint(value, entry);
}

std::array<int, 3> asColor(const Json& value, const std::string& entry) {
  const std::string text = asText(value, entry);
  // The strict check comes before `stoi`, which would stop quietly at the first character that is
  // no hex digit. The length is tested first, so `text[0]` exists.
  expect(
      text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos,
      value, "a colour such as \"#6b3a2e\"", entry);
  const int rgb = std::stoi(text.substr(1), nullptr, 16);
  // "#6b3a2e" gives 0x6b = 107, 0x3a = 58 and 0x2e = 46.
  return {rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff};
}

}  // namespace bake
