/*
 * Hands CarpentryPopup the desk's table of bones, looks and movements, and leaves the steps to it.
 */
#include "Classes/levels/minigames/repair/FixDeskLayer.h"

namespace {

// There is no table of blows here, so strike leaves the nail's look alone and finishHammering sets
// it to 0 when the movement completes. The scene restarts for a laid board but not for a blow.
const Carpentry kDesk{
    .tools = {{
        {.name = "tool_saw", .place = "tool_1", .byOverlap = true},
        {.name = "tool_board", .place = "tool_2", .byOverlap = true},
        {.name = "tool_nail", .place = "tool_3", .byOverlap = true},
        {.name = "tool_hammer", .place = "tool_4", .byOverlap = true},
    }},
    .nailPlaces = "target_nail",
    .boards = "target_board",
    .cracks = "target_crack",
    .looseBoardLook = 2,
    .nailedBoardLook = 1,
    .markLook = 2,
    .cutLook = 3,
    .boardReplaysScene = true,
    .cutFreeSparklesOnBoard = true,
    .sawMovement = "tool_saw_use",
    .sawOffset = {-10, 30},
    .hammerMovement = "tool_hammer_use",
    .hammerOffset = {10, -10},
    .hammerHintOffset = {80, 50},
    .praise = "sounds/voice/yeah_you_are_good_at_it.mp3",
};

}  // namespace

FixDeskLayer::FixDeskLayer()
    : CarpentryPopup({.armature = "SecondaryMenu2", .keepsPlaying = true, .armatureZ = 10}, kDesk) {}
