// The pieces of one baked sheet. Each frame is also in the frame cache, under its own name "<atlas>#<id>".
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/render/SpriteFrame.h"

namespace engine {

struct Atlas {
  // What the file says: the pictures of the pages, and where each piece lies on them.
  struct Index;

  std::map<std::string, Ref<SpriteFrame>> pieces;  // by id

  // Shared with whoever holds it already. Empty, and logged, when it or a page is missing or damaged.
  static Ref<Atlas> load(const std::string& path);
  // The same in two halves. The index needs no texture, and so can be read on the loader's threads. Then
  // the loader decodes the pages, and `done` runs in a later `step`; at once when the index is empty.
  static Ref<const Index> readIndex(const std::string& path);
  static void loadPages(const std::string& path, const Ref<const Index>& index,
                        std::function<void(Ref<Atlas>)> done);

  // Empty when there is no such piece.
  Ref<SpriteFrame> frame(const std::string& id) const;
};

}  // namespace engine
