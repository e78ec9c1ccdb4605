// Turns each effect of a particle source into a property list, with every default filled in and y up.
#include <tinyxml2.h>

#include <nlohmann/json.hpp>

#include "tools/bake/Bakers.h"
#include "tools/bake/Fields.h"
#include "tools/bake/Pieces.h"

namespace bake {
namespace {

// What the engine accepts.
constexpr double kMostParticles = 1000;
// The messages in baked() repeat these limits as plain text, so change the number and its message
// together.
constexpr double kShortestLoop = 0.1;
constexpr double kLongestLife = 60;

// Lays an emitter over the style that it is like, which may be like an earlier one.
Json withStyle(const Json& emitter, const Json& styles, const std::string& entry) {
  // Styles pass through here as well as emitters, so both are held to the same list of fields
  // before any merging.
  checkFields(emitter, {"like", "pictures", "count", "delay",        "duration", "loop", "attached",
                        "life", "at",       "area",  "radius",       "angle",    "even", "speed",
                        "drag", "gravity",  "size",  "sizeVariance", "endSize",  "pop",  "rotate",
                        "spin", "flutter",  "sway",  "opacity",      "fade"},
              entry);
  if (!emitter.contains("like")) return emitter;
  const std::string name = asText(emitter.at("like"), entry + ", like");
  if (!styles.contains(name)) throw BadSource(entry, "there is no style \"" + name + "\" before it");
  // The style found here was itself merged before it was stored, so one lookup covers a whole
  // chain of likenesses. The update is shallow and the emitter wins: a style with size 4 and life
  // 1 under an emitter with size 6 gives size 6 and life 1, while a list such as "pictures" is
  // replaced whole, not joined.
  Json merged = styles.at(name);
  merged.update(emitter);
  return merged;
}

// Holds one emitter after its style is merged in. The helpers below read a field, put in its
// default and check it, and baked() puts the results together. The entry goes into each refusal,
// so that the author can find the emitter.
class EmitterSource {
 public:
  EmitterSource(Json fields, std::string entry) : fields_(std::move(fields)), entry_(std::move(entry)) {}

  Json baked(const Pieces& pieces) const {
    const double size = asNumber(required(fields_, "size", entry_), entryOf("size"));
    const Json life = range("life");
    const double count = amount("count", 1);
    check(size > 0, "size", "must be more than 0");
    // A missing life falls back to 0 and is refused here, so life is in effect required, as size
    // is.
    check(life[0] > 0 && life[1] <= kLongestLife, "life", "must be more than 0, and 60 at most");
    check(count >= 1 && count <= kMostParticles, "count", "must be from 1 to 1000");
    // The duration defaults to 0, so a looping emitter has to give one. An emitter that does not
    // loop may leave it out.
    check(!flag("loop") || amount("duration") >= kShortestLoop, "loop", "needs a duration of 0.1 or more");
    // The point serves as a plain pair here: x becomes fadeIn and y becomes fadeOut, which are 0
    // and 0.3 when the field is missing.
    const Point fade = asPoint(fields_.value("fade", Json{0, 0.3}), entryOf("fade"));
    return {{"pictures", pictures(pieces)},
            {"count", count},
            {"delay", amount("delay")},
            {"duration", amount("duration")},
            {"loop", flag("loop")},
            {"attached", flag("attached")},
            {"even", flag("even")},
            {"life", life},
            {"at", vector("at", -1)},
            {"area", vector("area", 1)},
            {"radius", range("radius")},
            {"angle", range("angle", {0, 360})},
            {"speed", range("speed")},
            {"drag", amount("drag")},
            {"gravity", vector("gravity", -1)},
            {"size", size},
            {"endSize", amount("endSize", size)},
            {"sizeVariance", share("sizeVariance", 0)},
            {"pop", share("pop", 0)},
            {"rotate", range("rotate")},
            {"spin", range("spin")},
            {"flutter", amount("flutter")},
            {"sway", amount("sway")},
            {"opacity", share("opacity", 1)},
            {"fadeIn", fade.x},
            {"fadeOut", fade.y}};
  }

 private:
  std::string entryOf(const std::string& field) const { return entry_ + ", " + field; }

  void check(bool holds, const std::string& field, const std::string& reason) const {
    if (!holds) throw BadSource(entryOf(field), reason);
  }

  bool flag(const std::string& field) const {
    return asFlag(fields_.value(field, Json(false)), entryOf(field));
  }

  // The fallback takes the same path as a written value, so a default has to pass the check as
  // well.
  double amount(const std::string& field, double fallback = 0) const {
    const double value = asNumber(fields_.value(field, Json(fallback)), entryOf(field));
    check(value >= 0, field, "must not be negative");
    return value;
  }

  double share(const std::string& field, double fallback) const {
    const double value = amount(field, fallback);
    // amount() has already refused anything below 0, so only the upper end is left to test: 1
    // passes and 1.2 does not.
    check(value <= 1, field, "must be from 0 to 1");
    return value;
  }

  // Gives a pair in rising order; equal ends are allowed, and [5, 2] is refused rather than
  // swapped.
  Json range(const std::string& field, const Json& fallback = 0) const {
    const auto [least, most] = asScale(fields_.value(field, fallback), entryOf(field));
    check(least <= most, field, "must give the lesser number first");
    return {least, most};
  }

  // A ySign of -1 turns the source's y down into y up, so a gravity of [0, 200] is baked as [0,
  // -200]. The area passes 1 and keeps its y as written.
  Json vector(const std::string& field, double ySign) const {
    const auto [x, y] = asPoint(fields_.value(field, Json{0, 0}), entryOf(field));
    return {x, y * ySign};
  }

  // Resolves each name to its atlas and the piece's own id, so a "sheet#id" in the source is baked
  // without its prefix. Order and repeats are kept. The sheets must have been added to `pieces`
  // before this runs.
  Json pictures(const Pieces& pieces) const {
    Json list = Json::array();
    for (const Json& picture : listField(fields_, "pictures", entry_)) {
      const std::string name = asText(picture, entryOf("pictures"));
      const Piece* piece = pieces.find(name);
      if (!piece) throw BadSource(entry_, "there is no piece \"" + name + "\"");
      list.push_back({{"atlas", piece->atlas}, {"piece", piece->id}});
    }
    check(!list.empty(), "pictures", "must name a piece");
    return list;
  }

  Json fields_;
  std::string entry_;
};

void printText(tinyxml2::XMLPrinter& out, const char* element, const std::string& text) {
  out.OpenElement(element);
  out.PushText(text.c_str());
  out.CloseElement();
}

// Writes one value and, by recursion, all that it holds. Strings and numbers return early because
// printText closes its own element; the other kinds share the CloseElement at the end.
void printValue(tinyxml2::XMLPrinter& out, const Json& value) {
  if (value.is_string()) return printText(out, "string", value);
  if (value.is_number()) return printText(out, "real", value.dump());

  // A property list writes a flag as an empty element named after its value, so {"loop": true}
  // becomes a dict holding the key "loop" and then a true element.
  if (value.is_boolean()) {
    out.OpenElement(value ? "true" : "false");
  } else {
    out.OpenElement(value.is_object() ? "dict" : "array");
    // For an array, items() gives the index as the key, which has no place in a property list, so
    // keys are printed for objects alone.
    for (const auto& [key, item] : value.items()) {
      if (value.is_object()) printText(out, "key", key);
      printValue(out, item);
    }
  }
  out.CloseElement();
}

std::string propertyList(const Json& root) {
  tinyxml2::XMLPrinter out;
  out.PushHeader(/*writeBOM=*/false, /*writeDeclaration=*/true);
  out.OpenElement("plist");
  printValue(out, root);
  out.CloseElement();
  // The text belongs to the printer, so it is copied into the returned string before the printer
  // goes.
  return out.CStr();
}

}  // namespace

void bakeParticles(Job& job) {
  const Json source = job.readJson(job.source());
  checkFields(source, {"sheets", "styles", "effects"}, "particles");

  Pieces pieces;
  // All sheets come first, since baking an emitter looks its pictures up among their pieces.
  for (const Json& sheet : listField(source, "sheets", "particles")) {
    pieces.addSheet(job, Job::locate(asText(sheet, "sheets"), job.source()));
  }

  Json styles = Json::object();
  for (const auto& [name, style] : objectField(source, "styles", "particles").items()) {
    // The style is merged against those stored so far and stored afterwards, so a style that is
    // like itself is refused as unknown.
    Json merged = withStyle(style, styles, "style " + name);
    styles[name] = std::move(merged);
  }

  const Json& effects = objectField(source, "effects", "particles");
  for (const auto& effect : effects.items()) {
    const std::string& file = effect.key();
    Json emitters = Json::array();
    for (const Json& emitter : listField(effects, file, "effects")) {
      // Emitters have no names, so messages count them from 1; the size is read before the new one
      // is added.
      const std::string entry = file + ", emitter " + std::to_string(emitters.size() + 1);
      emitters.push_back(EmitterSource(withStyle(emitter, styles, entry), entry).baked(pieces));
    }
    if (emitters.empty()) throw BadSource(file, "has no emitter");
    job.write(file, propertyList({{"emitters", emitters}}));
  }
}

}  // namespace bake
