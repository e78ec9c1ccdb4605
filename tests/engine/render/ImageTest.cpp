/*
 * Encodes a tiny picture as PNG, damages the bytes, and checks that Image::load then gives no
 * image and reports one problem with the file's name and the reason.
 */
#include "engine/render/Image.h"

#include "tests/support/EngineTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ImageTest = EngineTest;

TEST_F(ImageTest, ADamagedPictureIsOneLineAndNoImage) {
  const std::string whole = Image{2, 1, {kWhite, kClear}}.toPng();
  ASSERT_EQ(Image::load(writeFile("whole.png", whole))->width, 2);
  // A header that claims 60000 by 60000 pixels would take minutes and gigabytes to decode.
  constexpr size_t kWidthAt = 16;
  std::string huge = whole;
  // In a PNG the width and the height are big-endian numbers of four bytes at offsets 16 and 20,
  // and 0xea60 is 60000. The length must be given because the literal starts with a zero byte.
  for (const size_t at : {kWidthAt, kWidthAt + 4}) huge.replace(at, 4, "\x00\x00\xea\x60", 4);

  const std::pair<std::string, const char*> cases[] = {
      {whole.substr(0, whole.size() - 4), "not a whole PNG picture"},
      {"", "not a whole PNG picture"},
      {huge, "size"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    EXPECT_EQ(Image::load(writeFile("damaged.png", bytes)), std::nullopt);
    EXPECT_THAT(takeProblems(), ElementsAre(AllOf(HasSubstr("damaged.png"), HasSubstr(reason))));
  }
}

}  // namespace
