// The glowing figures of the till, on the counter and in its popup.
#pragma once

#include <string>

#include "Classes/EngineApi.h"
#include "engine/ui/TextWidget.h"

// The till counts one unit in this time.
constexpr float kTillTickSeconds = 0.1f;

// Makes the bone show a text in the till's figures. Empty on failure.
Ref<TextWidget> addTillDisplay(Armature& armature, const std::string& boneName, const std::string& text,
                               float fontSize);

std::string tillFigures(int amount);
