// The window, the sound device and the event loop in which a game runs on the desktop.
#pragma once

#include "engine/core/Application.h"
#include "host/Options.h"

// Returns the program's exit status once the game has ended. What keeps it from starting is one log line.
int runOnDesktop(engine::Application& game, const Options& options);
