// Reads a .fnt file: lines of a kind and `name=value` fields, in pixels, with one page beside the file.
#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Font.h"

namespace engine {
namespace {

// The first word is the kind, and each later word with an equals sign becomes a field: `char id=65
// x=10` is a `char` whose `id` is 65. Other words are dropped.
class Line final {
 public:
  explicit Line(const std::string& text) {
    std::istringstream words(text);
    words >> kind_;
    for (std::string word; words >> word;) {
      const size_t equals = word.find('=');
      if (equals != std::string::npos) fields_[word.substr(0, equals)] = word.substr(equals + 1);
    }
  }

  const std::string& kind() const { return kind_; }

  std::string text(const std::string& name) const {
    const auto field = fields_.find(name);
    if (field == fields_.end()) throw std::runtime_error(kind_ + " has no " + name);
    std::string value = field->second;
    std::erase(value, '"');
    return value;
  }

  // Reads the leading digits, with a minus sign if there is one, and ignores what follows them:
  // `12px` gives 12. No digits, or a number too large for an int, throws.
  int whole(const std::string& name) const {
    const std::string digits = text(name);
    int value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
      throw std::runtime_error(kind_ + " has no number as its " + name);
    }
    return value;
  }

  float pixels(const std::string& name) const { return static_cast<float>(whole(name)); }

 private:
  std::string kind_;
  std::map<std::string, std::string> fields_;
};

class BitmapFont final : public Font {
 public:
  // False when the page cannot be loaded, which is logged. Throws for a fault in the text.
  bool read(const std::string& text, const std::string& folder) {
    Ref<Texture> page;
    std::optional<int> missing;
    std::istringstream lines(text);
    for (std::string each; std::getline(lines, each);) {
      const Line line(each);
      if (line.kind() == "common") setLineHeight(line.pixels("lineHeight"));
      if (line.kind() == "chars") missing = line.whole("count");
      if (line.kind() == "page" && !(page = textures().load(folder + line.text("file")))) return false;
      if (line.kind() != "char") continue;
      // An empty optional compares as less than any number, so this also catches a char before the
      // `chars` line, besides one without a page or beyond the count.
      if (!page || missing <= 0) throw std::runtime_error("a char stands out of place");
      addCharacter(line, page);
      --*missing;
    }
    // If `missing` is still empty or above 0, the `chars` line or some of its characters never
    // came.
    if (lineHeight() <= 0 || missing != 0) throw std::runtime_error("is not a whole bitmap font");
    return true;
  }

 private:
  void addCharacter(const Line& line, const Ref<Texture>& page) {
    const Rect pixels{{line.pixels("x"), line.pixels("y")}, {line.pixels("width"), line.pixels("height")}};
    addGlyph(line.whole("id"), page, pixels, {line.pixels("xoffset"), line.pixels("yoffset")},
             line.pixels("xadvance"));
  }
};

}  // namespace

Ref<Font> Font::loadBitmap(const std::string& file) {
  // A map entry keeps its address, so the reference holds through the load. It is filled in only
  // on success, so a file that failed is read again the next time.
  WeakRef<Font>& shared = processWide<std::map<std::string, WeakRef<Font>>>()[file];
  if (Ref<Font> alive = shared.lock()) return alive;
  const std::optional<std::string> text = files::read(file);
  if (!text) return nullptr;
  try {
    const auto font = std::make_shared<BitmapFont>();
    // `fonts/a.fnt` gives `fonts/`. Without a slash, `npos + 1` wraps to 0 and the folder is
    // empty.
    if (!font->read(*text, file.substr(0, file.rfind('/') + 1))) return nullptr;
    shared = font;
    return font;
  } catch (const std::runtime_error& error) {
    logBadFile(file, error.what());
    return nullptr;
  }
}

}  // namespace engine
