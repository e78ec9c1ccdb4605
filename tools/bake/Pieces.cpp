#include "tools/bake/Pieces.h"

#include <nlohmann/json.hpp>

namespace bake {

std::string atlasOf(const fs::path& sheet) {
  return ("atlases" / sheet).replace_extension(".atlas").string();
}

void Pieces::addSheet(Job& job, const fs::path& sheet) {
  if (!fs::exists(job.assets() / sheet)) throw BadSource(sheet.string(), "there is no such sheet");
  // The build learns that an atlas changed only from the stamp of its sheet, so depend on what that did.
  job.dependOn(sheet);
  const std::string atlas = atlasOf(sheet);
  const Json index = job.readJson(job.resources() / atlas);
  for (const Json& include : index.value("includes", Json::array())) job.dependOn(include.get<std::string>());
  for (const auto& [id, piece] : index.at("pieces").items()) {
    const Json& box = piece.at("box");
    pieces_.push_back({atlas, id, {box.at(0), box.at(1), box.at(2), box.at(3)}});
  }
}

const Piece* Pieces::find(const std::string& name) const {
  for (const Piece& piece : pieces_) {
    if (name == piece.id || name == fs::path(piece.atlas).stem().string() + "#" + piece.id) return &piece;
  }
  return nullptr;
}

}  // namespace bake
