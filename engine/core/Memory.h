// How the process's heap keeps memory from one scene to the next.
#pragma once

namespace engine::memory {

// Once a scene is gone, the heap keeps its memory for the next scene's: into fresh pages, each texture that
// the driver makes would first wait for the system to map and clear them. Blocks up to the largest atlas page
// come from the heap. Called before the loader's threads start.
void keepBetweenScenes();

// Gives back to the system what the heap keeps and nothing uses: once all is loaded, and at the shutdown.
void giveBack();

}  // namespace engine::memory
