// The desktop's sound library prints its own complaints to the standard error stream, several lines for one
// missing sound card. They go to the game's log instead, seen with --verbose, so that the player reads the
// one line that says there is no sound.
#pragma once

void routeSoundLibraryLog();
