/*
 * Moves bits between bytes and six-bit digits through one accumulator, taking them from the top as
 * soon as enough have gathered. Used bits are not cleared: they are masked off or cut by the
 * narrowing cast, and in time shifted out.
 */
#include "engine/files/Base64.h"

namespace engine {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = 0x3f;
constexpr std::size_t kGroupSize = 4;
constexpr int kMaxPadding = 2;

}  // namespace

std::string encodeBase64(std::string_view bytes) {
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << kByteBits | byte;
    for (count += kByteBits; count >= kDigitBits; count -= kDigitBits) {
      text += kDigits[bits >> (count - kDigitBits) & kDigitMask];
    }
  }
  // The last digit is filled up with zero bits: "M" (0x4D) gives the digits 19 and 16, hence
  // "TQ==".
  if (count > 0) text += kDigits[bits << (kDigitBits - count) & kDigitMask];
  while (text.size() % kGroupSize != 0) text += '=';
  return text;
}

std::string decodeBase64(std::string_view text) {
  if (text.size() % kGroupSize != 0) return {};
  // A third '=' stays in the text and fails the digit lookup.
  for (int i = 0; i < kMaxPadding && text.ends_with('='); ++i) text.remove_suffix(1);

  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char digit : text) {
    const std::size_t value = kDigits.find(digit);
    if (value == std::string_view::npos) return {};
    bits = bits << kDigitBits | static_cast<unsigned>(value);
    count += kDigitBits;
    if (count < kByteBits) continue;
    count -= kByteBits;
    bytes += static_cast<char>(bits >> count);
  }
  // Leftover bits, four of them for "TQ==", are dropped.
  return bytes;
}

}  // namespace engine
