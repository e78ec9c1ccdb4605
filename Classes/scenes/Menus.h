// What the home scene and the map have in common.
#pragma once

#include <string>

#include "Classes/EngineApi.h"

namespace Menus {

constexpr const char* kButtonSound = "sounds/start_page/button.mp3";
constexpr const char* kResetQuestion = "Are you sure you want to reset all progress?";

void playMusic();
// The picture of the loading covers. A scene that holds it brings its covers up without a hitch.
Ref<SpriteFrame> preloadLoadingImage();

// Puts a yes/no dialog over all of the screen.
void ask(Node& screen, const std::string& question, Callback<void(bool yes)> answered, int tag = kNoTag);
// Plays a particle effect once, over the middle of the button.
void burst(Node& uiLayer, const std::string& file, const Node& button, float scale = 1);

}  // namespace Menus
