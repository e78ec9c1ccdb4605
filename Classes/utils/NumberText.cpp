#include "Classes/utils/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kDecimals = 6;
constexpr int kLongestDouble = std::numeric_limits<double>::max_exponent10 + kDecimals + sizeof("-0.");

}  // namespace

std::string formatDouble(double value) {
  std::array<char, kLongestDouble> text;
  char* const start = text.data();
  return {start, std::to_chars(start, start + text.size(), value, std::chars_format::fixed, kDecimals).ptr};
}

std::optional<double> parseDouble(const std::string& text) {
  std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return std::nullopt;
  if (text[start] == '+') ++start;

  double value = 0;
  const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

int parseInt(const std::string& text) {
  using Limits = std::numeric_limits<int>;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}
