// The effects that levels and popups all use.
#pragma once

// Paths only; the caller plays them, through audio() in Level8 or AudioHelper in LevelScript. As
// constants they are private to each source that includes them.
constexpr const char* kPickedSound = "sounds/public/tools_picked.mp3";
constexpr const char* kWrongChoiceSound = "sounds/public/wrong_chose.mp3";
constexpr const char* kToolFlySound = "sounds/public/tool_fly.mp3";
constexpr const char* kOneDoneSound = "sounds/public/onedone.mp3";
constexpr const char* kShinySound = "sounds/public/shiny.mp3";
constexpr const char* kPopUpOpenSound = "sounds/public/pop_up_open.mp3";
constexpr const char* kPopUpCloseSound = "sounds/public/pop_up_close.mp3";
