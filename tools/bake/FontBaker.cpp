// Bakes a font recipe: a TrueType font as it is, or its characters painted layer on layer into a bitmap font.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/bake/Bakers.h"
#include "tools/bake/Fields.h"
#include "tools/bake/Packing.h"
#include "tools/bake/Svg.h"
#include "tools/bake/Typeface.h"

namespace bake {
namespace {

// One coat of paint, in pixels.
struct Coat {
  // The colours at the two ends of a gradient; they are equal for a plain coat.
  std::string top;
  std::string bottom;
  // How far the coat reaches beyond the outline on every side.
  double grow = 0;
  // How far the coat is shifted down; below zero it goes up.
  double drop = 0;
};

// A character's picture counts from the pen's place at the top of its line.
struct Character {
  int code = 0;
  // May be negative, for a letter or a coat that reaches left of the pen.
  int left = 0;
  int top = 0;
  // How far the pen moves on, which has nothing to do with the picture's width.
  long advance = 0;
};

// Recipes count in points. An absent field reads as 0.
double pixelsOf(const Json& object, const std::string& field, const std::string& entry) {
  return asNumber(object.value(field, Json(0)), entry + ", " + field) * kPixelsPerPoint;
}

std::string svgColor(const Json& value, const std::string& entry) {
  // Called for its check alone. A text that passes is a # and six hex digits, so it can be put
  // between quotes in the SVG without escaping.
  asColor(value, entry);
  return value;
}

std::vector<Coat> readCoats(const Json& recipe) {
  std::vector<Coat> coats;
  for (const Json& layer : listField(recipe, "layers", "font")) {
    // The number of coats read so far is the index of this layer, counted from 0.
    const std::string entry = "layers[" + std::to_string(coats.size()) + "]";
    checkFields(layer, {"color", "grow", "drop"}, entry);
    const Json& color = required(layer, "color", entry);
    // A list of any other length is passed on whole and refused as not being a text.
    const bool shaded = color.is_array() && color.size() == 2;
    coats.push_back({svgColor(shaded ? color[0] : color, entry), svgColor(shaded ? color[1] : color, entry),
                     pixelsOf(layer, "grow", entry), pixelsOf(layer, "drop", entry)});
    if (coats.back().grow < 0) throw BadSource(entry, "grows by less than nothing");
  }
  // An absent list reads as empty, so this catches both.
  if (coats.empty()) throw BadSource("font", "has no \"layers\"");
  return coats;
}

std::string charactersOf(const Json& recipe) {
  std::string printable;
  // The 95 characters from space to tilde serve as the default and as the set of what is allowed.
  for (char c = ' '; c <= '~'; ++c) printable += c;
  std::string characters = asText(recipe.value("characters", Json(printable)), "characters");
  if (characters.empty() || characters.find_first_not_of(printable) != std::string::npos) {
    throw BadSource("characters", "must be printable ASCII");
  }
  return characters;
}

// Paints a glyph with the pen at (`margin`, `margin` + ascent). Gradients span the height of a capital.
Bitmap paint(const Typeface& face, const Typeface::Glyph& glyph, const std::vector<Coat>& coats, int margin) {
  // The share of the ascent that a capital is taken to fill.
  constexpr double kCapitalShare = 0.7;
  std::ostringstream svg;
  // Moves the origin to the pen's place on the baseline, so that y runs from minus the ascent at
  // the top to 0.
  svg << "<svg xmlns='http://www.w3.org/2000/svg'><g stroke-linejoin='round' transform='translate(" << margin
      << ' ' << margin + face.ascent() << ")'>";
  for (std::size_t i = 0; i < coats.size(); ++i) {
    const Coat& coat = coats[i];
    // The gradient starts at the top of a capital and ends on the baseline: for an ascent of 40,
    // from -28 to 0. It is measured in the path's own space, so it moves along with the drop. Each
    // coat has its own id, and later coats cover earlier ones. A stroke lies half inside the
    // outline, so its width is twice `grow`.
    svg << "<linearGradient id='coat" << i << "' gradientUnits='userSpaceOnUse' x2='0' y2='0' y1='"
        << -face.ascent() * kCapitalShare << "'><stop stop-color='" << coat.top
        << "'/><stop offset='1' stop-color='" << coat.bottom << "'/></linearGradient>"
        << "<path d='" << glyph.path << "' fill='url(#coat" << i << ")' stroke='url(#coat" << i
        << ")' stroke-width='" << 2 * coat.grow << "' transform='translate(0 " << coat.drop << ")'/>";
  }
  svg << "</g></svg>";
  // The margin is added on both sides, for the pen starts one margin in.
  return Svg(svg.str()).render(static_cast<int>(glyph.advance) + 2 * margin,
                               static_cast<int>(face.ascent() + face.descent()) + 2 * margin);
}

// Writes the text form of a bitmap font's description. `characters` and the places in `packing`
// must be in the same order, as they are matched by index.
std::string describe(const Typeface& face, const std::vector<Character>& characters, const Packing& packing,
                     const std::string& page) {
  std::ostringstream text;
  text << "common lineHeight=" << std::lround(face.ascent() + face.descent())
       << " base=" << std::lround(face.ascent()) << " pages=1\npage id=0 file=\"" << page
       << "\"\nchars count=" << characters.size() << '\n';
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const Character& character = characters[i];
    const PixelRect& pixels = packing.places[i].pixels;
    text << "char id=" << character.code << " x=" << pixels.x << " y=" << pixels.y
         << " width=" << pixels.width << " height=" << pixels.height << " xoffset=" << character.left
         << " yoffset=" << character.top << " xadvance=" << character.advance << '\n';
  }
  return std::move(text).str();
}

void bakeBitmapFont(Job& job, const Json& recipe, const std::string& file, const Typeface& face) {
  const std::vector<Coat> coats = readCoats(recipe);
  const double spacing = pixelsOf(recipe, "spacing", "font");
  double reach = 0;
  // The farthest that any coat goes beyond the letter; a drop counts the same up or down.
  for (const Coat& coat : coats) reach = std::max(reach, coat.grow + std::abs(coat.drop));
  // Letters such as "j" reach out of their own width.
  const int margin = static_cast<int>(reach + face.descent());

  std::vector<Character> characters;
  std::vector<Bitmap> pictures;
  for (const char code : charactersOf(recipe)) {
    const std::optional<Typeface::Glyph> glyph = face.glyph(code);
    if (!glyph) throw BadSource("characters", std::string("the typeface has no '") + code + "'");
    const Bitmap picture = paint(face, *glyph, coats, margin);
    // A space has no outline and so no ink. It gets one clear pixel at the pen's place, so that it
    // still has a picture to pack and an entry with its advance.
    const PixelRect ink = glyph->path.empty() ? PixelRect{margin, margin, 1, 1} : picture.ink();
    pictures.push_back(picture.cropped(ink));
    // Taking off the margin makes the place count from the pen again. Half the spacing goes before
    // the letter and all of it into the advance: with a margin of 20, ink from 18 and a spacing of
    // 4, `left` is 18 - 20 + 2 = 0, and an advance of 30 becomes 34.
    characters.push_back({code, ink.x - margin + static_cast<int>(spacing / 2), ink.y - margin,
                          std::lround(glyph->advance + spacing)});
  }

  const Packing packing = pack(pictures);
  // The description names a single page, so a second one would be lost. This is checked before
  // anything is written.
  if (packing.pages.size() != 1) throw BadSource("size", "the characters do not fit on one page");
  const fs::path page = fs::path(file).replace_extension(".png");
  job.write(page.string(), packing.pages[0].png());
  // The page lies beside the description, which therefore holds its bare file name and no folder.
  job.write(file, describe(face, characters, packing, page.filename().string()));
}

}  // namespace

void bakeFont(Job& job) {
  const Json recipe = job.readJson(job.source());
  // Allows the fields of both kinds of font; the narrower check for .ttf follows once the kind is
  // known.
  checkFields(recipe, {"file", "typeface", "size", "spacing", "characters", "layers"}, "font");
  const std::string file = asText(required(recipe, "file", "font"), "file");
  const std::string typeface = asText(required(recipe, "typeface", "font"), "typeface");
  const std::string bytes = job.read(fs::path("/usr/share/fonts/truetype") / typeface);

  if (file.ends_with(".fnt")) {
    // From points to pixels, like the other lengths of the recipe.
    const double size = asPositive(required(recipe, "size", "font"), "size") * kPixelsPerPoint;
    return bakeBitmapFont(job, recipe, file, Typeface(typeface, bytes, size));
  }
  if (!file.ends_with(".ttf")) throw BadSource("file", "ends in neither .fnt nor .ttf");
  // A font that is copied as it is can't honour a size, layers or a choice of characters, so these
  // are refused rather than ignored.
  checkFields(recipe, {"file", "typeface"}, "font");
  // Made for its constructor alone; the size of 1 doesn't matter, as nothing is painted from it.
  const Typeface checked(typeface, bytes, 1);
  job.write(file, bytes);
}

}  // namespace bake
