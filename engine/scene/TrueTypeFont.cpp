// Rasterises a TrueType font in white. The figures share one page and the letters another, so that a changing
// text makes no texture, and a font that only shows numbers stays small.
#include <SDL_ttf.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Font.h"

namespace engine {
namespace {

constexpr int kPageWidth = 1024;
constexpr int kPadding = 4;  // keeps neighbours apart in the smaller mip levels
constexpr char32_t kLastFigure = U'9';
constexpr char32_t kLastLetter = U'~';

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Raster {
  char32_t character = 0;
  Surface surface{nullptr, SDL_FreeSurface};
  SDL_Rect ink{};  // in the surface
  SDL_Point penAt{};
  SDL_Point onPage{};
  int advance = 0;

  std::uint8_t coverage(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] >> surface->format->Ashift;
  }
};

SDL_Rect inkOf(const Raster& raster) {
  SDL_Rect ink{};
  for (int y = 0; y < raster.surface->h; ++y) {
    for (int x = 0; x < raster.surface->w; ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      if (raster.coverage(x, y) > 0) SDL_UnionRect(&ink, &pixel, &ink);
    }
  }
  return ink;
}

// Puts them in rows, and gives a clear page that holds them all.
Image arrange(std::vector<Raster>& rasters) {
  Image page{kPadding, kPadding};
  SDL_Point next{kPadding, kPadding};
  for (Raster& raster : rasters) {
    if (next.x + raster.ink.w + kPadding > kPageWidth) next = {kPadding, page.height};
    raster.onPage = next;
    next.x += raster.ink.w + kPadding;
    page.width = std::max(page.width, next.x);
    page.height = std::max(page.height, next.y + raster.ink.h + kPadding);
  }
  page.pixels.assign(static_cast<size_t>(page.width) * page.height, kClear);
  return page;
}

void paste(const Raster& raster, Image& page) {
  for (int y = 0; y < raster.ink.h; ++y) {
    for (int x = 0; x < raster.ink.w; ++x) {
      const std::uint8_t white = raster.coverage(raster.ink.x + x, raster.ink.y + y);
      page.pixels[(raster.onPage.y + y) * page.width + raster.onPage.x + x] = {white, white, white, white};
    }
  }
}

Vec2 toVec2(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

class TrueTypeFont final : public Font {
 public:
  explicit TrueTypeFont(std::string bytes) : bytes_(std::move(bytes)) { TTF_Init(); }
  ~TrueTypeFont() override {
    if (face_) TTF_CloseFont(face_);
    TTF_Quit();
  }

  bool open(float size) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    if (source)
      face_ = TTF_OpenFontRW(source, SDL_TRUE, static_cast<int>(std::lround(size * kPixelsPerPoint)));
    if (!face_) return false;
    // Labels move and scale, so shapes matter more than the pixel grid.
    TTF_SetFontHinting(face_, TTF_HINTING_NONE);
    setLineHeight(static_cast<float>(TTF_FontHeight(face_)));
    return addPage(U' ', kLastFigure);
  }

  const Glyph* glyph(char32_t character) override {
    if (const Glyph* known = Font::glyph(character)) return known;
    if (character <= kLastFigure || character > kLastLetter) {
      addPage(character, character);
    } else if (!std::exchange(hasLetters_, true)) {
      addPage(kLastFigure + 1, kLastLetter);
    }
    return Font::glyph(character);
  }

 private:
  std::optional<Raster> rasterise(char32_t character) const {
    Raster raster{character};
    int left = 0;
    int top = 0;
    if (!TTF_GlyphIsProvided32(face_, character) ||
        TTF_GlyphMetrics32(face_, character, &left, nullptr, nullptr, &top, &raster.advance) != 0) {
      return std::nullopt;
    }
    // The surface grows to the left and upwards for ink that lies outside the character's cell.
    raster.penAt = {std::max(0, -left), std::max(0, top - TTF_FontAscent(face_))};
    raster.surface.reset(TTF_RenderGlyph32_Blended(face_, character, {255, 255, 255, kOpaque}));
    if (raster.surface) raster.ink = inkOf(raster);
    return raster;
  }

  bool addPage(char32_t first, char32_t last) {
    std::vector<Raster> rasters;
    for (char32_t character = first; character <= last; ++character) {
      if (std::optional<Raster> raster = rasterise(character)) rasters.push_back(std::move(*raster));
    }
    if (rasters.empty()) return false;

    Image image = arrange(rasters);
    for (const Raster& raster : rasters) paste(raster, image);
    const Ref<Texture> page = renderBackend().createTexture(image);
    if (!page) return false;
    for (const Raster& raster : rasters) {
      // With a clear pixel all round, the edges stay smooth when the label is scaled or turned.
      const Vec2 corner = toVec2(raster.onPage.x - 1, raster.onPage.y - 1);
      addGlyph(raster.character, page,
               Rect::between(corner, corner + toVec2(raster.ink.w + 2, raster.ink.h + 2)),
               toVec2(raster.ink.x - raster.penAt.x - 1, raster.ink.y - raster.penAt.y - 1),
               static_cast<float>(raster.advance));
    }
    return true;
  }

  std::string bytes_;
  TTF_Font* face_ = nullptr;
  bool hasLetters_ = false;
};

}  // namespace

Ref<Font> Font::loadTrueType(const std::string& file, float size) {
  WeakRef<Font>& shared = processWide<std::map<std::pair<std::string, float>, WeakRef<Font>>>()[{file, size}];
  if (Ref<Font> alive = shared.lock()) return alive;
  std::optional<std::string> bytes = files::read(file);
  if (!bytes) return nullptr;
  const auto font = std::make_shared<TrueTypeFont>(std::move(*bytes));
  if (!font->open(size)) {
    logBadFile(file, formatText("is no TrueType font that can be set in size %g", size));
    return nullptr;
  }
  shared = font;
  return font;
}

}  // namespace engine
