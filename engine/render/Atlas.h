// The pieces of one baked sheet. Each frame is also in the frame cache, under its own name "<atlas>#<id>".
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace engine {

struct Atlas {
  std::map<std::string, Ref<SpriteFrame>> pieces;  // by id

  // Shared with whoever holds it already. Empty, and logged, when it or a page is missing or damaged.
  static Ref<Atlas> load(const std::string& path);
  // The same, with the pages decoded on the loader's threads. `done` runs in a later `step`.
  static void loadInBackground(const std::string& path, std::function<void(Ref<Atlas>)> done);

  // Empty when there is no such piece.
  Ref<SpriteFrame> frame(const std::string& id) const;
};

}  // namespace engine
