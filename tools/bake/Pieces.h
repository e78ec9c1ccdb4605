// The pieces of the baked sheets that a rig or a layout draws on.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/Job.h"

namespace bake {

// A rectangle in a sheet: points, y down.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

struct Piece {
  std::string atlas;  // the resource that holds it
  std::string id;
  Box box;
};

// The resource that a sheet (relative to the assets) is baked into.
std::string atlasOf(const fs::path& sheet);

class Pieces {
 public:
  // Makes the pieces of a sheet (relative to the assets) known. Of two with one id, the earlier sheet's
  // holds.
  void addSheet(Job& job, const fs::path& sheet);

  // `name` is an id, or "sheet#id" with the sheet's file name less ".svg". Null when there is no such piece.
  const Piece* find(const std::string& name) const;

 private:
  std::vector<Piece> pieces_;
};

}  // namespace bake
