/*
 * Adds a third tool to the spray-and-wipe game and completes when all three are done. The base
 * class runs the cleaner and the towel, while the polish works here on scratches of its own. The
 * cleaner is counted before the towel, which needs its spots sprayed, but the polish may finish at
 * any point.
 */
#include "Classes/levels/minigames/cleaning/CleanTableLayer.h"

namespace {

constexpr const char* kPolish = "tool_spray";
constexpr int kScratchCount = 4;
constexpr Vec2 kNozzle{0, 0.5f};
constexpr Vec2 kCleanerOffset{60, -20};
constexpr Vec2 kPolishOffset{100, 70};
constexpr int kPolishZ = 100;

const ToolSlot kTools[] = {
    {.name = "tool_clean", .place = "tool_1", .target = "waterlogging", .targetCount = 4, .actsAt = kNozzle},
    {.name = "tool_towel", .place = "tool_2", .byOverlap = true, .rubSound = SprayAndWipePopup::kTowelSound},
    {.name = kPolish,
     .place = "tool_3",
     .target = "workbench_scratch",
     .targetCount = kScratchCount,
     .actsAt = kNozzle},
};

}  // namespace

CleanTableLayer::CleanTableLayer()
    : SprayAndWipePopup({.armature = "SecondaryMenu1", .armatureZ = 10}, kTools,
                        {.dirtPrefix = "dirty_", .sprayOffset = kCleanerOffset}) {}

void CleanTableLayer::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) {
  SprayAndWipePopup::onToolEnterRect(tool, rectName, point);
  if (tool.name() == kPolish) polish(tool, rectName);
}

void CleanTableLayer::onSpotSprayed() {
  // This takes the place of the base version, so disabling the cleaner is left to setToolDone().
  if (++cleanDoneCount == spotCount()) setToolDone(sprayer());
}

void CleanTableLayer::onAllSpotsWiped() {
  towel().restoreTool(true);
  setToolDone(towel());
}

void CleanTableLayer::polish(SpaTool& spray, const std::string& scratch) {
  // It loses 40 every tenth of a second: a fully opaque scratch is gone in seven steps, about 0.7
  // s.
  fadeBoneAuto(mainArmature->bone(scratch), kSprayFadeStep, {}, true);
  sprayAt(spray, scratch, kPolishOffset, kPolishZ, [this, &spray] {
    if (++sprayDoneCount == kScratchCount) setToolDone(spray);
  });
}

void CleanTableLayer::setToolDone(SpaTool& tool) {
  logDebug("setToolDone");
  tool.setEnable(false);
  if (++toolsDoneCount == std::ssize(kTools)) gameComplete();
}

void CleanTableLayer::gameComplete() {
  playCompletionEffect();
  reportCompletion();
}
