/*
 * Feeds the baker rigs that are each wrong in one way and checks that the complaint names the
 * place and the reason. A table holds the faults as pieces of JSON, which are laid over one good
 * rig, so that nothing but the fault differs. The fixture bakes the sheet first, since the rigs
 * take their pieces from its result. The good rig itself is baked last, as proof that it was the
 * faults that were refused.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/tools/Workshop.h"

namespace bake {
namespace {

using testing::HasSubstr;

constexpr const char* kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 960">
  <rect id="door" width="10" height="10"/><rect id="knob" width="4" height="4"/></svg>)";

// Each case replaces fields of this rig.
constexpr const char* kGoodRig = R"({"file": "Door.ExportJson", "armature": "Door", "sheets": ["door.svg"],
  "bones": ["door", "knob"], "movements": [{"name": "shut", "show": ["*"]}]})";

// `fields` is the inside of a JSON object, without its braces; `message` need only be a part of
// the complaint.
struct Fault {
  std::string fields;
  std::string message;
};

// Replaces the whole list of bones, so the rig is left with "door" alone and "knob" is gone.
std::string bone(const std::string& fields) {
  return R"("bones": [{"name": "door", )" + fields + "}]";
}

// The length of 1 is what the cases with an event at 2 and a key at 1.5 overstep.
std::string movement(const std::string& fields) {
  return R"("movements": [{"name": "open", "length": 1, )" + fields + "}]";
}

std::string keys(const std::string& properties) {
  return movement(R"("keys": {"door": {)" + properties + "}}");
}

// The rig under test is written as door.rig.json, so a case that extends or shows that name refers
// to itself. The name "pane_{1..2}" stands for pane_1 and pane_2, which is why a further "pane_2"
// is there twice.
const Fault kFaults[] = {
    {R"("bone": [])", R"(rig: unknown field "bone")"},
    {R"("sheets": ["gate.svg"])", "gate.svg: there is no such sheet"},
    {R"("extends": "door.rig.json")", "door.rig.json: extends or holds itself"},
    {R"("movements": [])", "rig: has no movements"},
    {R"("groups": {"all": ["door", "@all"]})", "group all: the group holds itself"},
    {R"("groups": {"unused": ["bell"]})", R"(group unused: there is no bone "bell")"},

    {R"("bones": ["door", "bell"])", R"(bone bell: there is no piece "bell")"},
    {R"("bones": ["pane_{1..2}", "pane_2"])", "bone pane_2: is there twice"},
    {R"("bones": ["pane_{2..1}"])", "pane_{2..1}: the range runs backwards"},
    {R"("bones": [{"pivot": [0, 0]}])", R"(bone number 1: has no "name")"},
    {bone(R"("pivit": [0, 0])"), R"(bone door: unknown field "pivit")"},
    {bone(R"("pivot": [0])"), "bone door, pivot: [0] is not a pair of numbers"},
    {bone(R"("opacity": 255)"), "bone door, opacity: 255 is not an opacity from 0 to 1"},
    {bone(R"("parent": "wall")"), R"(bone door, parent: there is no bone "wall")"},
    {bone(R"("after": "wall")"), R"(bone door, after: there is no bone "wall")"},
    {bone(R"("display": 1)"), "bone door: the bone has no display 1"},
    {bone(R"("displays": [{"rig": "door.rig.json"}])"), "door.rig.json: extends or holds itself"},
    {bone(R"("displays": [{"rig": "good.rig.json", "play": "fly"}])"),
     R"("good.rig.json" has no movement "fly")"},
    {R"("bones": [{"name": "door", "parent": "knob"}, {"name": "knob", "parent": "door"}])",
     "parent: the bone follows itself"},

    {R"("movements": [{"name": "shut"}, {"name": "shut"}])", "movement shut: is there twice"},
    {movement(R"("loops": true)"), R"(movement open: unknown field "loops")"},
    {movement(R"("base": "open")"), R"(movement open: there is no earlier movement "open")"},
    {movement(R"("show": ["-bell"])"), R"(movement open, show: there is no bone "bell")"},
    {movement(R"("keys": {"@all": {}})"), R"(movement open, keys: there is no group "all")"},
    {movement(R"("events": [[2, "door", "bang"]])"), R"(event [2,"door","bang"]: lies beyond the length)"},
    {movement(R"("events": [[1, "bell", "ring"]])"), R"(there is no bone "bell")"},
    {keys(R"("turn": 5)"), R"(movement open, bone door: unknown field "turn")"},
    {keys(R"("rotate": [[0.5, 1], [0.2, 2]])"), "bone door, rotate, key [0.2,2]: is out of order"},
    {keys(R"("rotate": [[1.5, 1]])"), "key [1.5,1]: lies beyond the length"},
    {keys(R"("rotate": [[1, 1, "wobble"]])"), "there is no such easing"},
    {keys(R"("move": [[1, 5]])"), "bone door, move: 5 is not a pair of numbers"},
    {keys(R"("display": "knob")"), R"(bone door, display: the bone has no display "knob")"},
    {keys(R"("play": "fly")"), R"(no armature in this bone has the movement "fly")"},
};

class RigBaker : public testing::Test {
 protected:
  // Every rig here needs this sheet's pieces, so it is baked before the body of each test.
  RigBaker() { EXPECT_EQ(workshop.bake("door.svg", kSheet), ""); }

  Workshop workshop;
};

TEST_F(RigBaker, NamesTheEntryAndTheReasonOfAFaultAndWritesNothing) {
  workshop.write("good.rig.json", kGoodRig);
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.fields);
    // Parsed anew for each case, so no fault carries over to the next. `update` replaces top-level
    // fields as a whole: a case with "bones" drops both good bones and keeps the good movements.
    Json rig = Json::parse(kGoodRig);
    rig.update(Json::parse("{" + fault.fields + "}"));
    EXPECT_THAT(workshop.bake("door.rig.json", rig.dump()), HasSubstr(fault.message));
    // Both rigs name Door.ExportJson as their file. good.rig.json has only been written so far,
    // not baked, so the file could come from nothing but the faulty rig.
    EXPECT_FALSE(fs::exists(workshop.resources() / "Door.ExportJson"));
  }
  // Shows also that the path tested in the loop is the one a bake really writes; a wrong path
  // would never exist and the loop would prove nothing.
  EXPECT_EQ(workshop.bake("good.rig.json"), "");
  EXPECT_TRUE(fs::exists(workshop.resources() / "Door.ExportJson"));
}

TEST_F(RigBaker, RejectsBrokenJsonAndAFieldThatWouldHideAnother) {
  EXPECT_THAT(workshop.bake("door.rig.json", R"({"bones": [)"), HasSubstr("parse error"));
  // Passed as raw text, since parsing and dumping it as above would keep just one of the two
  // fields. The rig lacks "sheets" and "file" too, yet the doubled field is what must be reported.
  EXPECT_THAT(workshop.bake("door.rig.json", "{" + keys(R"("rotate": 1, "rotate": 2)") + "}"),
              HasSubstr(R"(the field "rotate" is there twice)"));
}

}  // namespace
}  // namespace bake
