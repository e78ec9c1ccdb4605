// A sheet as its author wrote it: the XML with its includes put in, checked, and split into pieces.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/Pieces.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace bake {

class Sheet final {
 public:
  struct Entry {
    std::string id;
    std::optional<Box> box;  // data-box
    std::string file;        // data-file
    bool straightAlpha;      // data-alpha="straight"
    double density;          // data-density: pixels for a point
    std::string layer;       // the element of `text()` that draws this piece and nothing else
  };

  // `file` is relative to the assets. Throws `BadSource`.
  Sheet(Job& job, const fs::path& file);
  ~Sheet();

  const std::vector<Entry>& pieces() const { return pieces_; }
  // Everything that it includes, also by way of another file, relative to the assets.
  std::vector<std::string> includes() const { return {files_.begin() + 1, files_.end()}; }

  // An SVG without a view box. Each piece has a layer in it, in the sheet's coordinates until it is framed.
  std::string text() const;
  // Puts the top left of `frame` at the origin of a piece's layer, and scales that to pixels.
  void frame(std::size_t piece, const Box& frame);

 private:
  using Element = tinyxml2::XMLElement;

  Element* load(Job& job, const fs::path& file);
  void noteIdsAndLinks(const Element& element, const fs::path& file);
  void putInIncludes(Job& job, Element& parent, const fs::path& file);
  void findPieces(Element& parent);
  void addPiece(Element& element);

  std::unique_ptr<tinyxml2::XMLDocument> document_;
  std::vector<std::string> files_;
  std::map<std::string, std::string> ids_;    // each with the file and line that gives it
  std::map<std::string, std::string> links_;  // each with the first file and line that wants it
  std::vector<Entry> pieces_;
  std::vector<Element*> layers_;
};

}  // namespace bake
