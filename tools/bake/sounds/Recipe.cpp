/*
 * Turns the JSON list of sounds into checked `SoundEntry` values. `readSoundEntries` loads the
 * source and its optional file of parts, then gives each sound to an `EntryReader`. There
 * `readRecipe` merges parts in until no `use` is left, checks the fields, and reads first the
 * source of the sound, then what is done to it. A mix sends each layer through `readRecipe` again,
 * so layers may use parts and hold mixes themselves.
 */
#include "tools/bake/sounds/Recipe.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "tools/bake/Fields.h"

namespace bake {
namespace {

constexpr double kLongestSeconds = 600;
// Uses of parts and mixes within mixes count together towards this. It ends the recursion when
// parts go round in a circle.
constexpr int kDeepestNesting = 16;

// Both ends are allowed. `entry` only names the place in the message.
double inRange(const Json& value, double least, double most, const std::string& entry) {
  const double number = asNumber(value, entry);
  if (number >= least && number <= most) return number;
  throw BadSource(entry, value.dump() + " is not from " + Json(least).dump() + " to " + Json(most).dump());
}

// Holds references to the job and the parts, so both must outlive it. `file_` is the sound's
// output name and also opens its error messages.
class EntryReader final {
 public:
  EntryReader(Job& job, const Json& parts, std::string file)
      : job_(job), parts_(parts), file_(std::move(file)) {}

  SoundEntry read(Json sound) const {
    if (!file_.ends_with(".mp3")) throw BadSource(file_, "does not end in .mp3");
    const std::optional<double> loopSeconds = number(sound, "loop", 0.1, kLongestSeconds);
    // These two belong to the whole sound and are not among the fields that `readRecipe` lists, so
    // they leave the copy first.
    sound.erase("file");
    sound.erase("loop");
    return {file_, loopSeconds, readRecipe(sound, 0)};
  }

 private:
  Recipe readRecipe(const Json& json, int depth) const {
    if (depth > kDeepestNesting) throw BadSource(file_, "uses a part that uses itself");
    // The merged entry is read afresh, because the part may itself use another. Fields are checked
    // once the last part is in.
    if (json.contains("use")) return readRecipe(withPart(json), depth + 1);
    checkFields(json,
                {"synth", "notes", "instrument", "tempo", "score", "say", "pace", "mix", "effects", "pitch",
                 "decay", "scatter", "fadeIn", "fadeOut", "at", "gain"},
                file_);

    Recipe recipe = readSource(json, depth);
    if (json.contains("effects")) recipe.effects = text(json, "effects");
    recipe.semitones = number(json, "pitch", -36, 36).value_or(0);
    // Stays empty when not given, since no number in its range means "no decay". Pitch, fades and
    // gain have a neutral 0 instead.
    recipe.decay = number(json, "decay", 0.001, kLongestSeconds);
    if (json.contains("scatter")) recipe.scatter = readScatter(json["scatter"]);
    recipe.fadeIn = number(json, "fadeIn", 0, kLongestSeconds).value_or(0);
    recipe.fadeOut = number(json, "fadeOut", 0, kLongestSeconds).value_or(0);
    if (json.contains("at")) recipe.starts = readStarts(json["at"]);
    recipe.decibels = number(json, "gain", -60, 0).value_or(0);
    return recipe;
  }

  // The entry's own fields win over the part's: a gain of -6 beside `use` replaces the part's -3.
  // The merge is shallow, so a `scatter` given here replaces the part's whole `scatter`.
  Json withPart(Json json) const {
    const std::string name = text(json, "use");
    if (!parts_.contains(name)) throw BadSource(file_, "there is no part \"" + name + "\"");
    // Has to go before the merge. Otherwise it would overwrite a `use` of the part's own, and the
    // same part would be looked up again and again.
    json.erase("use");
    Json merged = objectField(parts_, name, file_);
    merged.update(json);
    return merged;
  }

  Recipe readSource(const Json& json, int depth) const {
    using enum Recipe::Source;
    const auto isGiven = [&json](const char* field) { return json.contains(field); };
    // Merged fields count too: an entry with `notes` that uses a part with `synth` has two sources
    // and is refused.
    if (std::ranges::count_if(std::array{"synth", "notes", "score", "say", "mix"}, isGiven) != 1) {
      throw BadSource(file_, "needs one of synth, notes, score, say and mix");
    }

    if (isGiven("synth")) return {.source = Synth, .text = text(json, "synth")};
    if (isGiven("notes")) return {.source = Notes, .text = tuneOfNotes(json)};
    if (isGiven("score"))
      return {.source = Score, .text = job_.read(Job::locate(text(json, "score"), job_.source()))};
    if (isGiven("say")) {
      return {.source = Speech, .text = text(json, "say"), .pace = number(json, "pace", 0.5, 2).value_or(1)};
    }
    // A new recipe is a `Mix` already, so only its layers are filled in.
    Recipe mix;
    for (const Json& layer : listField(json, "mix", file_))
      mix.layers.push_back(readRecipe(layer, depth + 1));
    return mix;
  }

  // Puts an ABC header before the notes. The unit length is a sixteenth, so at the default tempo
  // of 120 quarters a minute a plain note lasts 0.125 seconds, and one marked 4 lasts half a
  // second. Fractions of tempo and instrument are cut off.
  std::string tuneOfNotes(const Json& json) const {
    const auto tempo = static_cast<int>(number(json, "tempo", 20, 2000).value_or(120));
    const auto program = static_cast<int>(requiredNumber(json, "instrument", 0, 127));
    return "X:1\nM:4/4\nL:1/16\nQ:1/4=" + std::to_string(tempo) + "\nK:C\n%%MIDI program " +
           std::to_string(program) + "\n%%MIDI beat 100 100 100 1\n" + text(json, "notes") + "\n";
  }

  Recipe::Scatter readScatter(const Json& json) const {
    checkFields(json, {"count", "over", "spread", "rise"}, file_);
    return {.count = static_cast<int>(requiredNumber(json, "count", 1, 10000)),
            .seconds = requiredNumber(json, "over", 0, kLongestSeconds),
            .semitones = number(json, "spread", 0, 24).value_or(0),
            .rise = number(json, "rise", -24, 24).value_or(0)};
  }

  // JSON's loop runs once over a lone number.
  std::vector<double> readStarts(const Json& json) const {
    // These replace the recipe's single start at 0: `0.5` gives one start, `[0, 0.25]` gives two.
    std::vector<double> starts;
    for (const Json& start : json) starts.push_back(inRange(start, 0, kLongestSeconds, file_ + ", at"));
    if (starts.empty()) throw BadSource(file_ + ", at", "holds no time");
    return starts;
  }

  // The field must exist, because a const lookup does not add a missing one. Callers test for it
  // first.
  std::string text(const Json& json, const std::string& field) const {
    return asText(json[field], file_ + ", " + field);
  }

  double requiredNumber(const Json& json, const std::string& field, double least, double most) const {
    return inRange(required(json, field, file_), least, most, file_ + ", " + field);
  }

  // Only a missing field gives nothing; one that is out of range still throws.
  std::optional<double> number(const Json& json, const std::string& field, double least, double most) const {
    if (!json.contains(field)) return std::nullopt;
    return requiredNumber(json, field, least, most);
  }

  Job& job_;
  const Json& parts_;
  std::string file_;
};

}  // namespace

// Depth first: a recipe comes before its layers, and those in their order. The pointers lead into
// this recipe, so it must neither move nor change its layers while they are in use.
std::vector<const Recipe*> Recipe::madeFrom(Source wanted) const {
  std::vector<const Recipe*> found;
  if (source == wanted) found.push_back(this);
  for (const Recipe& layer : layers) std::ranges::copy(layer.madeFrom(wanted), std::back_inserter(found));
  return found;
}

std::vector<SoundEntry> readSoundEntries(Job& job) {
  const Json source = job.readJson(job.source());
  checkFields(source, {"parts", "sounds"}, "top level");
  // Stays null without a file of parts. Null contains no name, so a `use` is then reported as an
  // unknown part.
  Json parts;
  if (source.contains("parts"))
    parts = job.readJson(Job::locate(asText(source["parts"], "parts"), job.source()));

  std::vector<SoundEntry> entries;
  for (const Json& sound : listField(source, "sounds", "top level")) {
    // Names the sound by its position, from 1, until its file name is known.
    const std::string place = "sound " + std::to_string(entries.size() + 1);
    entries.push_back(EntryReader(job, parts, asText(required(sound, "file", place), place)).read(sound));
  }
  return entries;
}

}  // namespace bake
