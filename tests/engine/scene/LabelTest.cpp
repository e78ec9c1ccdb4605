/*
 * Checks labels in three ways: by their content size for line breaking and UTF-8, by the texture
 * memory in use for the sharing of glyphs, and by drawn pixels for size, colour and alignment.
 * Broken fonts must give no label and one reported problem. Pixel checks go through inkOf, which
 * puts one label alone in the scene and measures the box of what it drew.
 */
#include "engine/scene/Label.h"

#include "engine/files/Files.h"
#include "tests/support/PixelTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kTrueType = "fonts/Quicksand-Bold.ttf";
constexpr const char* kBitmap = "fonts/jump_label_font.fnt";

using LabelTest = EngineTest;

TEST_F(LabelTest, BreaksLinesAtFeedsAtBlanksAndInsideOverlongWords) {
  const Ref<Label> label = Label::createWithTrueType("oooo oooo", kTrueType, 30);
  const Size twoWords = label->contentSize();
  // The box is measured with the font itself, so the line counts below do not depend on exact
  // glyph widths.
  label->setBox({twoWords.width, 0});
  // Blanks at the end open no new line, an empty line between two feeds counts, and empty text has
  // no height. Two words of five letters are wider than the box of eight letters and a blank, so
  // three such words take three lines; a single word of twenty letters is broken inside and takes
  // three too.
  const std::pair<const char*, int> cases[] = {{"", 0},
                                               {"oooo oooo", 1},
                                               {"oooo oooo   ", 1},
                                               {"oooo oooo o", 2},
                                               {"ooooo ooooo ooooo", 3},
                                               {"o\n\no", 3},
                                               {"oooooooooooooooooooo", 3}};
  for (const auto& [text, lines] : cases) {
    label->setText(text);
    EXPECT_EQ(label->contentSize(), (Size{twoWords.width, twoWords.height * lines})) << text;
  }

  label->setText("oo");
  // Narrower than any letter: a line must still take one, or the breaking would never get on.
  label->setBox({1, 0});
  EXPECT_EQ(label->contentSize().height, twoWords.height * 2);
}

TEST_F(LabelTest, ReadsUtf8AndLeavesOutWhatTheFontLacks) {
  const auto width = [](const char* text) {
    return Label::createWithTrueType(text, kTrueType, 30)->contentSize().width;
  };
  // The accented letter is two bytes in UTF-8 but must count as one glyph, as wide as a plain "e".
  EXPECT_EQ(width("café"), width("cafe"));
  // A stray continuation byte, a character the font lacks and a byte that UTF-8 never uses are all
  // skipped, which leaves the "o".
  EXPECT_EQ(width("\x80o漢\xff"), width("o"));
}

TEST_F(LabelTest, OnlyTheFirstFigureAndTheFirstLetterMakeATexture) {
  const Ref<Label> counter = Label::createWithTrueType("0", kTrueType, 30);
  // The count covers all textures, so only its changes matter. The first "0" has already brought
  // in the other figures.
  const size_t figures = Texture::bytesInUse();
  counter->setText("1250");
  EXPECT_EQ(Texture::bytesInUse(), figures);

  counter->setText("a");
  const size_t all = Texture::bytesInUse();
  EXPECT_GT(all, figures);
  // Another label with the same font and size uses the glyphs that are already there.
  const Ref<Label> other = Label::createWithTrueType("Well done!", kTrueType, 30);
  EXPECT_EQ(Texture::bytesInUse(), all);
}

TEST_F(LabelTest, ABadFontIsOneLineAndNoLabel) {
  const std::string fnt = *files::read(kBitmap);
  const std::string ttf = *files::read(kTrueType);
  // With the picture beside the damaged font file, a failure can only come from the damage itself.
  writeFile("jump_label_font.png", *files::read("fonts/jump_label_font.png"));

  // Empty, cut within the list of characters, cut near the start, and a file of the wrong kind.
  for (const std::string& damage :
       {std::string(), fnt.substr(0, fnt.find("char id=70")), fnt.substr(0, 90), ttf}) {
    const std::string path = writeFile("bad.fnt", damage);
    EXPECT_FALSE(Label::createWithBitmapFont("a", path));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(path)));
  }
  for (const std::string& damage : {std::string(), ttf.substr(0, 100), ttf.substr(0, ttf.size() / 4), fnt}) {
    const std::string path = writeFile("bad.ttf", damage);
    EXPECT_FALSE(Label::createWithTrueType("a", path, 30)) << damage.size();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(path)));
  }
  // The font file is whole here but its picture is not beside it, so the problem names the picture
  // instead of the font.
  EXPECT_FALSE(Label::createWithBitmapFont("a", writeFile("alone/font.fnt", fnt)));
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("alone/jump_label_font.png")));
}

class LabelLook : public PixelTest {
 protected:
  static constexpr Vec2 kCentre{320, 480};

  // Of all that is not black, in world points.
  Rect inkOf(const Ref<Label>& label) {
    // Clears the scene first, so nothing but this label counts as ink; the same label may be
    // passed again after a change.
    scene().removeAllChildren();
    label->setPosition(kCentre);
    scene().addChild(label);
    const Image image = shot();
    std::optional<Rect> ink;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // Row 0 is the top of the image but the highest y of the world, so the row is turned
        // round: row 0 of 960 becomes y 959.
        const Rect pixel{{static_cast<float>(x), static_cast<float>(image.height - 1 - y)}, {1, 1}};
        // The box starts as the first inked pixel. Starting from an empty Rect would stretch it to
        // the origin.
        if (image.at(x, y) != kBlack) ink = ink.value_or(pixel).united(pixel);
      }
    }
    return ink.value_or(Rect());
  }
};

TEST_F(LabelLook, TrueTypeIsDrawnUprightAtItsSizeInItsColour) {
  const Ref<Label> label = Label::createWithTrueType("L", kTrueType, 100);
  label->setColor(kGreen);
  const Rect ink = inkOf(label);
  EXPECT_NEAR(ink.size.height, 70, 3);  // the height of the font's capitals
  EXPECT_NEAR(distance(ink.centre(), kCentre), 0, 6);
  // The foot of the L reaches to the lower right and its upper right is empty, so a letter drawn
  // upside down or mirrored fails one of the two probes.
  EXPECT_THAT(seenAt(ink.at({0.8f, 0.1f})), LooksLike(kGreen));
  EXPECT_THAT(seenAt(ink.at({0.8f, 0.9f})), LooksLike(kBlack));

  label->setOpacity(128);
  EXPECT_THAT(seenAt(ink.at({0.8f, 0.1f})), LooksLike(Color{0, 128, 0}));
}

TEST_F(LabelLook, LinesAreAlignedInTheirBox) {
  for (const Ref<Label>& label :
       {Label::createWithTrueType("OO\nO", kTrueType, 40), Label::createWithBitmapFont("OO\nO", kBitmap)}) {
    label->setBox({400, 300});
    EXPECT_NEAR(distance(inkOf(label).centre(), kCentre), 0, 5);
    label->setAlign(TextAlign::Left);
    // A box of 400 points about x 320 runs from 120 to 520.
    EXPECT_NEAR(inkOf(label).left(), 120, 6);
    label->setAlign(TextAlign::Right);
    EXPECT_NEAR(inkOf(label).right(), 520, 6);
  }
}

TEST_F(LabelLook, TheScoreFontIsPinkInACreamAndAnInkLine) {
  const Rect ink = inkOf(Label::createWithBitmapFont("+", "fonts/score_font.fnt"));
  const Color fill = seenAt(ink.centre());
  EXPECT_TRUE(fill.r > 240 && fill.g < 150 && fill.b > fill.g) << testing::PrintToString(fill);
  // With y upwards, top() is the larger value, so -6 and +4 both step from the edge into the ink.
  EXPECT_THAT(seenAt({ink.centre().x, ink.top() - 6}), LooksLike(Color{0xff, 0xfa, 0xf0}));
  EXPECT_THAT(seenAt({ink.centre().x, ink.bottom() + 4}), LooksLike(Color{0x6b, 0x3a, 0x2e}));
}

}  // namespace
}  // namespace engine
