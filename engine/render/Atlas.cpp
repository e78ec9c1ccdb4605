/*
 * Reads the baked JSON of an atlas into an index, then joins that with the page textures to make
 * sprite frames. `load` does both in one call, `readIndex` and `loadPages` in two, and either way
 * `assemble` ends the work. A process-wide map of weak references lets callers with the same path
 * share one atlas for as long as somebody holds it.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/files/BakedJson.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Piece {
  std::string id;
  size_t page = 0;
  Rect pixels;  // these three with y down
  Rect ink;
  Rect box;
};

}  // namespace

struct Atlas::Index {
  std::vector<std::string> pages;
  std::vector<Piece> pieces;
};

namespace {

using Atlases = std::map<std::string, WeakRef<Atlas>>;

Rect rectOf(baked::Value numbers) {
  using baked::number;
  return {{number(numbers.at(0)), number(numbers.at(1))}, {number(numbers.at(2)), number(numbers.at(3))}};
}

Ref<SpriteFrame> frameOf(const std::string& path, const Piece& piece, const Ref<Texture>& page) {
  const Vec2 perPixel{1.f / page->width(), 1.f / page->height()};
  // Turns y up: `top` is here the edge that shows lowest, so a box from 0 to 80 with ink from 20
  // to 60 puts the ink 80 - 60 = 20 above the box's lower edge.
  const Vec2 inkCorner{piece.ink.left() - piece.box.left(), piece.box.top() - piece.ink.top()};
  return std::make_shared<SpriteFrame>(
      SpriteFrame{.name = path + "#" + piece.id,
                  .texture = page,
                  .region = Rect::between(piece.pixels.origin * perPixel, piece.pixels.at({1, 1}) * perPixel),
                  .ink = {inkCorner, piece.ink.size},
                  .size = piece.box.size});
}

Ref<Atlas> findAlive(const std::string& path) {
  return processWide<Atlases>()[path].lock();
}

Ref<Atlas> assemble(const std::string& path, const Atlas::Index& index,
                    const std::vector<Ref<Texture>>& pages) {
  // The same atlas may have been finished while these pages were loading, and a second one would
  // take its place in the map.
  if (Ref<Atlas> alive = findAlive(path)) return alive;
  // One failed page gives up the whole atlas, before any of its frames goes into the cache.
  if (std::count(pages.begin(), pages.end(), nullptr) > 0) return nullptr;
  auto atlas = std::make_shared<Atlas>();
  for (const Piece& piece : index.pieces) {
    const Ref<SpriteFrame> frame = frameOf(path, piece, pages[piece.page]);
    atlas->pieces[piece.id] = frame;
    frames().add(frame->name, frame);
  }
  processWide<Atlases>()[path] = atlas;
  return atlas;
}

}  // namespace

Ref<Atlas> Atlas::load(const std::string& path) {
  if (Ref<Atlas> alive = findAlive(path)) return alive;
  const Ref<const Index> index = readIndex(path);
  if (!index) return nullptr;
  std::vector<Ref<Texture>> pages;
  for (const std::string& page : index->pages) pages.push_back(textures().load(page));
  return assemble(path, *index, pages);
}

Ref<const Atlas::Index> Atlas::readIndex(const std::string& path) {
  const std::optional<std::string> text = files::read(path);
  if (!text) return nullptr;
  try {
    const baked::Document document(*text);
    const baked::Value json = document.root();
    auto index = std::make_shared<Index>();
    for (const baked::Value page : baked::List(json["pages"])) index->pages.push_back(baked::text(page));
    for (const auto [key, piece] : baked::Object(json["pieces"])) {
      const std::string id(key);
      const auto page = baked::as<size_t>(piece["page"]);
      // `assemble` indexes the pages without a check and relies on this one: of two pages, 0 and 1
      // pass and 2 throws, which rejects the whole file.
      if (page >= index->pages.size()) throw std::out_of_range(id + " lies on no page");
      index->pieces.push_back(
          {id, page, rectOf(piece["pixels"]), rectOf(piece["ink"]), rectOf(piece["box"])});
    }
    return index;
  } catch (const std::exception& error) {
    logBadFile(path, error.what());
    return nullptr;
  }
}

void Atlas::loadPages(const std::string& path, const Ref<const Index>& index,
                      std::function<void(Ref<Atlas>)> done) {
  if (!index) return done(nullptr);
  // Path and index are captured by value, as the callback can run after the caller's own have
  // gone.
  textures().loadInBackground(index->pages, [path, index, done = std::move(done)](const auto& pages) {
    done(assemble(path, *index, pages));
  });
}

Ref<SpriteFrame> Atlas::frame(const std::string& id) const {
  const auto piece = pieces.find(id);
  return piece == pieces.end() ? nullptr : piece->second;
}

}  // namespace engine
