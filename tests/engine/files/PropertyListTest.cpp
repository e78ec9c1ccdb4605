/*
 * Loads small XML property lists and checks the tree that comes back, then tries the reader of
 * points written in braces. A list that cannot be used gives an empty result and one reported
 * problem, while a bad point gives a default Vec2.
 */
#include "engine/files/PropertyList.h"

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using PropertyLists = EngineTest;

TEST_F(PropertyLists, ReadsArraysDictionariesAndPlainValues) {
  const auto pages = PropertyList::load(writeFile("tools.plist", R"(<?xml version="1.0"?><!DOCTYPE plist>
    <plist version="1.0"><array><array/><array><dict>
      <key>name</key><string>soap &amp; sponge</string> <key>data</key><string/>
      <key>type</key><integer>3</integer> <key>wet</key><true/>
    </dict></array></array></plist>)"));

  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->items().size(), 2u);
  // The first item is the empty array; the second holds the one dictionary.
  const PropertyList& tool = pages->items()[1].items().at(0);
  EXPECT_EQ(tool["name"].text(), "soap & sponge");
  EXPECT_EQ(tool["name"].number(), std::nullopt);
  EXPECT_EQ(tool["type"].text(), "3");
  EXPECT_EQ(tool["type"].number(), 3);
  EXPECT_EQ(tool["wet"].text(), "true");
  EXPECT_EQ(tool["data"].kind(), PropertyList::Kind::Plain);
  // A missing key gives a node of kind Nothing that can be looked into again, so a chain of keys
  // needs no check at each step.
  EXPECT_EQ(tool["gone"]["deeper"].kind(), PropertyList::Kind::Nothing);
}

TEST_F(PropertyLists, ADamagedFileIsOneLineAndNoResult) {
  for (const char* text :
       {"", "<plist><array>", "<svg/>", "<plist/>", "<plist><list/></plist>",
        "<plist><dict><key>a</key></dict></plist>", "<plist><dict><true/></dict></plist>"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(PropertyList::load(writeFile("bad.plist", text)));
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("bad.plist")));
  }
}

TEST(PointFromText, ReadsTwoNumbersInBracesAndNothingElse) {
  EXPECT_EQ(pointFromText(" { 0.5 ,-20} "), (Vec2{0.5f, -20}));
  // "{nan,1}" is among them because the usual C number parsers accept "nan".
  for (const char* text : {"", "{", "{,}", "1,2", "{1}", "{1,2,3}", "{1,x}", "{nan,1}", "{{1,2}}"}) {
    EXPECT_EQ(pointFromText(text), Vec2()) << text;
  }
}

}  // namespace
}  // namespace engine
