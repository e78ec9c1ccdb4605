/*
 * Checks Base64 in both directions against known pairs, and that malformed text decodes to
 * nothing.
 */
#include "engine/files/Base64.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Base64, EncodesAndDecodesEveryLengthOfPadding) {
  // One byte needs two padding signs, two bytes need one, and 12 need none. The last row gives its
  // length because of the zero byte.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"I", "SQ=="},
      {"Iv", "SXY="},
      {"Level1_stars", "TGV2ZWwxX3N0YXJz"},
      {{"\xfb\xff\0", 3}, "+/8A"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(encodeBase64(bytes), text);
    EXPECT_EQ(decodeBase64(text), bytes);
  }
}

TEST(Base64, DecodesNothingFromOtherText) {
  for (const char* text : {"SQ=", "S===", "S=Q=", "SX Y"}) EXPECT_EQ(decodeBase64(text), "") << text;
}
