/*
 * Supplies the chair's bones, looks and movements as a constant table; the steps themselves run in
 * CarpentryPopup.
 */
#include "Classes/levels/minigames/repair/FixChairLayer.h"

namespace {

// Display indexes mean different things on different bones: for a board 1 is loose and 0 nailed
// down, for a nail place 3 is marked and 4 cut. A nail goes in with look 1, keeps it after step1,
// changes to 2 at step2 and ends on 0 at step3.
const Carpentry kChair{
    .tools = {{
        {.name = "saw",
         .frame = "second_tool_saw02.png",
         .dragFrame = "second_tool_saw01.png",
         .place = "tool_pos_1",
         .byOverlap = true},
        {.name = "board",
         .frame = "secondarymenu_tools_board.png",
         .dragFrame = "secondarymenu_chair_board01.png",
         .place = "tool_pos_2",
         .byOverlap = true},
        {.name = "nail",
         .frame = "second_tool_nail.png",
         .dragFrame = "second_tool_nail_01.png",
         .place = "tool_pos_3",
         .byOverlap = true},
        {.name = "hammer", .frame = "tool_hammer.png", .place = "tool_pos_4", .byOverlap = true},
    }},
    .nailPlaces = "nail_target",
    .boards = "chair_board",
    .cracks = "chair_crack",
    .looseBoardLook = 1,
    .nailedBoardLook = 0,
    .markLook = 3,
    .cutLook = 4,
    .blowReplaysScene = true,
    .sawMovement = "SawDust",
    .hammerMovement = "hammer_use",
    .hammerOffset = {28, 65},
    .hammerHintOffset = {80, 70},
    .nailLookAfterBlow = {{"step1", 1}, {"step2", 2}, {"step3", 0}},
};

}  // namespace

FixChairLayer::FixChairLayer()
    : CarpentryPopup({.armature = "SecondaryFixChair", .keepsPlaying = true, .toolsAnswerWhileScaling = true},
                     kChair) {}
