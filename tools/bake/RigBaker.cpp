// Bakes a rig, and the rigs nested in it, into one armature file. engine/armature/ArmatureFile.cpp reads it.
#include <algorithm>

#include "tools/bake/Bakers.h"
#include "tools/bake/Pieces.h"
#include "tools/bake/RigMovements.h"

namespace bake {
namespace {

// A box at (10, 20) that is 30 wide and 40 high has its middle at (25, 40).
Point middleOf(const Box& box) {
  return {box.x + box.width / 2, box.y + box.height / 2};
}

Json pairOf(Point point) {
  return Json::array({point.x, point.y});
}

// From the sheet's y down to the engine's y up.
Json offsetOf(Point point, Point from) {
  // With y down, a point above `from` has the smaller y, so the subtraction is turned round: (30,
  // 10) seen from (20, 50) gives [10, 40], which is 10 right and 40 up.
  return pairOf({point.x - from.x, from.y - point.y});
}

std::string entryOf(const Json& bone) {
  return "bone " + bone.at("name").get<std::string>();
}

// Empty means that the bone lacks the field, which lets callers chain their fallbacks. It also
// reads "box", where x is a width and y a height.
std::optional<Point> pointField(const Json& bone, const std::string& field) {
  if (!bone.contains(field)) return {};
  return asPoint(bone.at(field), entryOf(bone) + ", " + field);
}

// The atlases and the rigs of one file. A nested rig stands before the rigs that hold it.
class FileBaker {
 public:
  explicit FileBaker(Job& job) : job_(job) {}

  // Gives the place of an atlas in the file's list, adding it on first use. Baked pictures and
  // frames store this number, so the list may only grow at its end.
  size_t atlasIndex(const std::string& atlas);
  size_t addRig(const RigSource& rig, const fs::path& path);
  size_t nestedRig(const fs::path& path);

  const std::vector<std::string>& atlases() const { return atlases_; }
  const Json& rigs() const { return rigs_; }

 private:
  Job& job_;
  std::vector<std::string> atlases_;
  // Nested displays refer to rigs by their place in this array, so entries are appended and never
  // moved.
  Json rigs_ = Json::array();
  // Lets a rig that several bones hold be baked once and shared by its index.
  std::map<fs::path, size_t> rigIndices_;
  // The rigs being baked at this moment, outermost first. RigSource::read gets them, so a rig that
  // nests itself is refused instead of recursing without end.
  std::vector<fs::path> within_;
};

// Bakes the bones of one rig. A nested display leads back into the FileBaker, which may bake
// another rig with a BoneBaker of its own before this one goes on.
class BoneBaker {
 public:
  BoneBaker(FileBaker& file, const RigSource& rig, const Pieces& pieces)
      : file_(file), rig_(rig), pieces_(pieces) {}

  Json bake(const Json& bone, BoneChoices& choices) {
    const std::string entry = entryOf(bone);
    const std::optional<size_t> parent = parentOf(bone);
    const Point pivot = pivotOf(bone);
    // A position is baked relative to the pivot of the parent, or to the rig's origin for a bone
    // without one. With the origin at (320, 480), a parentless bone at (300, 400) gets [-20, 80].
    const Point anchor = parent ? pivotOf(rig_.bones[*parent]) : rig_.origin;
    // This has to come before displayIndex below, because it fills the choices that a display's
    // name or index is checked against.
    Json displays = bakeDisplays(bone, pivot, choices);
    // Without a "display" the bone starts with its first display, or with -1 when it has none.
    const Json first = bone.value("display", Json(displays.empty() ? -1 : 0));
    return {{"name", bone.at("name")},
            {"parent", parent ? Json(*parent) : Json()},
            {"position", offsetOf(pointField(bone, "at").value_or(pivot), anchor)},
            {"scale", pairOf(asScale(bone.value("scale", Json(1)), entry + ", scale"))},
            {"rotate", asNumber(bone.value("rotate", Json(0)), entry + ", rotate")},
            {"opacity", asOpacity(bone.value("opacity", Json(1)), entry + ", opacity")},
            {"displayOpacity", asOpacity(bone.value("displayOpacity", Json(1)), entry + ", displayOpacity")},
            {"z", static_cast<int>(asNumber(bone.value("z", Json(0)), entry + ", z"))},
            {"display", choices.displayIndex(first, entry)},
            {"displays", std::move(displays)}};
  }

 private:
  std::optional<size_t> parentOf(const Json& bone, size_t depth = 0) const {
    if (!bone.contains("parent")) return {};
    const std::string entry = entryOf(bone) + ", parent";
    // The recursive call below is made for this check alone, and its result is dropped. A chain
    // without a loop cannot be longer than the number of bones. With two bones that follow each
    // other, depths 0, 1 and 2 pass and depth 3 is refused. pivotOf relies on this, as it climbs
    // the parents with no guard of its own.
    if (depth > rig_.bones.size()) throw BadSource(entry, "the bone follows itself");
    const size_t parent = rig_.boneIndex(asText(bone.at("parent"), entry), entry);
    parentOf(rig_.bones[parent], depth + 1);
    return parent;
  }

  Json displaysOf(const Json& bone) const {
    if (bone.contains("displays")) return bone.at("displays");
    const bool placed = bone.contains("pivot") || bone.contains("at");
    // A bone without "displays" shows the piece that bears its name. If it is placed, has a box
    // and no such piece exists, it is taken as an area that draws nothing. Without the box, the
    // missing piece is reported as an error later.
    const bool unseenArea = placed && bone.contains("box") && pieces_.find(bone.at("name")) == nullptr;
    return unseenArea ? Json::array() : Json::array({bone.at("name")});
  }

  // The reference points into `pieces_`, which addRig has filled completely before the first bone
  // is baked.
  const Piece& pieceOf(const Json& bone, const Json& display) const {
    const Piece* piece = pieces_.find(display);
    if (piece == nullptr) throw BadSource(entryOf(bone), "there is no piece " + display.dump());
    return *piece;
  }

  // Tries in turn the written pivot, the middle of the first picture, "at", the parent's pivot and
  // the origin. Nested rigs and null displays are passed over, as they have no box to take a
  // middle from.
  Point pivotOf(const Json& bone) const {
    if (const auto pivot = pointField(bone, "pivot")) return *pivot;
    for (const Json& display : displaysOf(bone)) {
      if (display.is_string()) return middleOf(pieceOf(bone, display).box);
    }
    if (const auto at = pointField(bone, "at")) return *at;
    const std::optional<size_t> parent = parentOf(bone);
    return parent ? pivotOf(rig_.bones[*parent]) : rig_.origin;
  }

  Json bakeDisplays(const Json& bone, Point pivot, BoneChoices& choices) {
    const std::optional<Point> box = pointField(bone, "box");
    if (box && (box->x <= 0 || box->y <= 0)) throw BadSource(entryOf(bone), "its box is empty");
    Json baked = Json::array();
    for (const Json& display : displaysOf(bone)) {
      // One entry per display, so that an index into the choices is also the index into the baked
      // displays. A nested rig or a null takes an empty entry to keep the places in step.
      choices.pieces.push_back(display.is_string() ? display.get<std::string>() : "");
      if (display.is_string()) baked.push_back(bakePicture(bone, pieceOf(bone, display), pivot));
      if (display.is_object()) baked.push_back(bakeNested(bone, display, choices));
      if (display.is_null()) baked.push_back(nullptr);
    }
    // A box with nothing to show still becomes one display that has a size and no piece, so the
    // bone has an area at index 0.
    if (box && baked.empty()) {
      choices.pieces.emplace_back();
      baked.push_back({{"size", pairOf(*box)}});
    }
    return baked;
  }

  Json bakePicture(const Json& bone, const Piece& piece, Point pivot) {
    const bool centred = asFlag(bone.value("centred", Json(false)), entryOf(bone) + ", centred");
    // The box is a lower bound for the size on each axis: a 20 by 50 piece with a box of 30 by 30
    // is baked as 30 by 50. Without a box the piece's own size stands.
    const Point least = pointField(bone, "box").value_or(Point{});
    return {{"atlas", file_.atlasIndex(piece.atlas)},
            {"piece", piece.id},
            {"centre", offsetOf(centred ? pivot : middleOf(piece.box), pivot)},
            {"size", pairOf({std::max(piece.box.width, least.x), std::max(piece.box.height, least.y)})}};
  }

  Json bakeNested(const Json& bone, const Json& display, BoneChoices& choices) {
    // This may bake the nested rig now and so grow the list of rigs, hence the list is read only
    // afterwards, and the movements are copied.
    const size_t index = file_.nestedRig(display.at("rig").get<std::string>());
    const std::vector<Json> movements = file_.rigs()[index].at("movements");
    for (const Json& movement : movements)
      choices.nestedMovements.insert(movement.at("name").get<std::string>());
    const std::string play = asText(display.value("play", Json("")), entryOf(bone) + ", play");
    // Only a "play" that was written is checked; when it is missing, an empty name is baked.
    if (display.contains("play") && !indexOfNamed(movements, play)) {
      throw BadSource(entryOf(bone), display.at("rig").dump() + " has no movement \"" + play + "\"");
    }
    return {{"rig", index}, {"play", play}};
  }

  FileBaker& file_;
  const RigSource& rig_;
  const Pieces& pieces_;
};

size_t FileBaker::atlasIndex(const std::string& atlas) {
  if (std::ranges::count(atlases_, atlas) == 0) atlases_.push_back(atlas);
  return std::ranges::find(atlases_, atlas) - atlases_.begin();
}

size_t FileBaker::addRig(const RigSource& rig, const fs::path& path) {
  if (rig.movements.empty()) throw BadSource("rig", "has no movements");
  Pieces pieces;
  for (const fs::path& sheet : rig.sheets) pieces.addSheet(job_, sheet);
  // The selection is thrown away. It is made to refuse a group that names an unknown bone or holds
  // itself, even if no movement uses that group.
  for (const auto& group : rig.groups.items()) rig.select("@" + group.key(), "groups");

  within_.push_back(path);
  BoneBaker baker(*this, rig, pieces);
  Json bones = Json::array();
  std::vector<BoneChoices> choices;
  // Each bone gets choices at its own index, which is how bakeMovements finds them. The reference
  // lasts until the next emplace_back, and bake() does not keep it.
  for (const Json& bone : rig.bones) bones.push_back(baker.bake(bone, choices.emplace_back()));
  within_.pop_back();

  // The rig is added after its bones, and thus after the rigs nested in them, which gives the
  // promised order. Taking the stem twice turns "hero.rig.json" into "hero".
  rigs_.push_back({{"name", rig.armature.empty() ? path.stem().stem().string() : rig.armature},
                   {"bones", std::move(bones)},
                   {"movements", bakeMovements(rig, choices)}});
  return rigIndices_[path] = rigs_.size() - 1;
}

size_t FileBaker::nestedRig(const fs::path& path) {
  if (rigIndices_.contains(path)) return rigIndices_.at(path);
  try {
    return addRig(RigSource::read(job_, path, within_), path);
  } catch (const BadSource& fault) {
    // Each level of nesting puts its path in front, so the message shows the way down to the
    // fault.
    throw BadSource("nested rig " + path.string(), fault.what());
  }
}

}  // namespace

void bakeRig(Job& job) {
  const RigSource rig = RigSource::read(job, job.source(), {});
  FileBaker file(job);
  // A rig without a "file" writes nothing; baking it here serves to find its faults.
  if (rig.file.empty()) {
    // A base may leave its sheets or its movements to the rigs that extend it, and is then checked with them.
    if (!rig.sheets.empty() && !rig.movements.empty()) file.addRig(rig, job.source());
    return;
  }

  const Json armature = rig.armature.empty() ? Json() : Json(file.addRig(rig, job.source()));
  Json frames = Json::array();
  for (const fs::path& sheet : rig.frames) {
    // The pieces are dropped at once. The call is made to check that the sheet exists and to
    // record what the output depends on.
    Pieces().addSheet(job, sheet);
    frames.push_back(file.atlasIndex(atlasOf(sheet)));
  }
  // Put together last, since baking the armature and the frames both add to the atlases.
  const Json baked{
      {"atlases", file.atlases()}, {"frames", frames}, {"armature", armature}, {"rigs", file.rigs()}};
  job.write(rig.file, baked.dump());
}

}  // namespace bake
