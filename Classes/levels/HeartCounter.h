// The heart balance as the map and the levels show it.
#pragma once

#include "Classes/EngineApi.h"
#include "engine/ui/TextWidget.h"

// Puts the stored balance into `counter`, and floats the difference up from the middle of the screen.
void refreshHeartCounter(TextWidget& counter, Node& labelParent, int labelZ);
