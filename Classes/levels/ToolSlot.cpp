/*
 * Turns a row of the tool table into a configured SpaTool, and looks tools up by name. The frame
 * decides between a tool made of pictures and one made of an armature's movements.
 */
#include "Classes/levels/ToolSlot.h"

Ref<SpaTool> makeTool(const ToolSlot& slot, const std::string& looks, Armature& targets) {
  const std::string& dragFrame = slot.dragFrame.empty() ? slot.frame : slot.dragFrame;
  Ref<SpaTool> tool = slot.frame.empty() ? SpaTool::createWithArmatureName(looks, slot.name)
                                         : SpaTool::createWithSpriteFrameName(slot.frame, "", dragFrame);
  if (!tool) {
    logAssert("_tool is nullptr!");
    return nullptr;
  }
  tool->setName(slot.name);
  tool->setDragPoint(slot.heldAt);
  tool->setResponsePoint(slot.actsAt);
  tool->setRectIntersectCheckEnable(slot.byOverlap);
  tool->setOnlyRepondTouchBegan(slot.tapOnly);
  tool->setEnable(slot.enabled);
  tool->setInRectSoundEffectName(slot.rubSound, slot.rubInterval);
  tool->setAlwaysSoundEffectName(slot.dragSound);

  // A tool without a target is complete here; its owner can still add rectangles later.
  if (slot.target.empty()) return tool;
  slot.targetCount == 1 ? tool->addBoneRect(targets, slot.target)
                        : tool->addBoneRects(targets, slot.target, slot.targetCount);
  return tool;
}

SpaTool& requireTool(const std::vector<Ref<SpaTool>>& tools, std::string_view name) {
  // If two tools share a name, the first in the list is returned.
  const auto found = std::ranges::find(tools, name, &SpaTool::name);
  if (found != tools.end()) return **found;
  // Callers get a reference and cannot test for failure, so something must be returned.
  logAssert("there is no tool named " + std::string(name));
  // The game goes on, with a tool that is nowhere.
  return processWide<SpaTool>();
}
