// One row of a level's or a popup's table of tools.
#pragma once

#include <string>

#include "Classes/levels/SpaTool.h"

struct ToolSlot {
  std::string name;
  std::string frame;      // its sprite frame; without one, its looks are movements of an armature
  std::string dragFrame;  // if it looks different while it is dragged
  std::string place;      // in a popup: the bone on which it rests
  std::string target;     // a bone, or with a count above 1 the bones "<target>_1" to "<target>_<count>"
  int targetCount = 1;
  Vec2 heldAt = kMiddle;  // fractions of the dragged picture
  Vec2 actsAt = kMiddle;
  bool byOverlap = false;  // acts as soon as its picture overlaps a target
  bool tapOnly = false;
  bool enabled = true;
  std::string rubSound;  // while it moves inside a target
  float rubInterval = 1;
  std::string dragSound;  // loops while it is dragged
};

// `looks` names the armature of a tool that has no frame; `targets` has its target bones. Empty on failure.
Ref<SpaTool> makeTool(const ToolSlot& slot, const std::string& looks, Armature& targets);

// The tool of that name. That there is none is a fault, and logged.
SpaTool& requireTool(const std::vector<Ref<SpaTool>>& tools, std::string_view name);
