/*
 * Loads an SVG with all that it includes into one document and gives each piece a layer of its
 * own. The constructor runs the steps in a fixed order: load() merges the files and notes ids and
 * links, the links are checked, the source is wrapped in a new root, and findPieces() moves the
 * pieces out. frame() then sets where a layer is drawn, and text() prints the document as it
 * stands, so frames must be set before printing. Pieces and layers share one index. Ids share one
 * space across all the files.
 */
#include "tools/bake/Sheet.h"

#include <tinyxml2.h>

#include <algorithm>
#include <sstream>
#include <string_view>

namespace bake {
namespace {

using tinyxml2::XMLElement;

constexpr int kDesignWidth = 640;
constexpr int kDesignHeight = 960;

// These draw nothing where they stand, so neither they nor their children are pieces.
constexpr std::string_view kDefinitions[] = {
    "defs",   "linearGradient", "radialGradient", "pattern", "clipPath", "mask",    "filter",
    "symbol", "marker",         "style",          "title",   "desc",     "metadata"};

// Printing a comment is replaced by doing nothing, and returning true lets the walk go on. The
// using declaration keeps the other Visit overloads from being hidden by this one.
class PrinterWithoutComments final : public tinyxml2::XMLPrinter {
 public:
  PrinterWithoutComments() : XMLPrinter(nullptr, /*compact=*/true) {}
  using XMLPrinter::Visit;
  bool Visit(const tinyxml2::XMLComment&) override { return true; }
};

// A copy, so that the caller may move or remove them.
std::vector<XMLElement*> childrenOf(XMLElement& parent) {
  std::vector<XMLElement*> children;
  for (auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
    children.push_back(child);
  }
  return children;
}

// A missing attribute and an empty one both give an empty string.
std::string attribute(const XMLElement& element, const char* name) {
  const char* value = element.Attribute(name);
  return value ? value : "";
}

// The ids that an attribute points at, as href="#id" or as url(#id).
std::vector<std::string> linksIn(std::string_view name, std::string_view value) {
  if (name.ends_with("href") && value.starts_with('#')) return {std::string(value.substr(1))};
  constexpr std::string_view kUrl = "url(#";
  std::vector<std::string> links;
  // One value can hold several links: "url(#a) url(#b)" gives a and b. Each round cuts the value
  // off behind the match, so the next search starts there.
  for (auto at = value.find(kUrl); at != std::string_view::npos; at = value.find(kUrl)) {
    value.remove_prefix(at + kUrl.size());
    links.emplace_back(value.substr(0, value.find(')')));
  }
  return links;
}

std::optional<Box> fixedBoxOf(const XMLElement& piece) {
  if (!piece.Attribute("data-box")) return std::nullopt;
  std::string text = piece.Attribute("data-box");
  std::ranges::replace(text, ',', ' ');
  std::istringstream numbers(text);
  Box box;
  std::string rest;
  // Reading a fifth word must fail, or there is something behind the height. Commas were made
  // spaces before, so "0,0,40,30" passes and "0 0 40" does not.
  if (!(numbers >> box.x >> box.y >> box.width >> box.height) || numbers >> rest || box.width <= 0 ||
      box.height <= 0) {
    throw BadSource(attribute(piece, "id"), "data-box is not \"x y width height\"");
  }
  return box;
}

// Only an atlas can say how large a piece is in points.
double densityOf(const XMLElement& piece) {
  // The nearest element upwards that has the attribute decides, starting with the piece itself.
  // The climb ends at the document, which is no element. This needs the piece still in its old
  // place, so addPiece calls it before moving anything.
  const XMLElement* giver = &piece;
  while (giver && !giver->Attribute("data-density")) giver = giver->Parent()->ToElement();
  if (!giver) return kPixelsPerPoint;
  const double density = giver->DoubleAttribute("data-density");
  // A value that is no number reads as 0 and is refused. A piece with a file of its own is refused
  // even when it inherits the density from a group.
  if (density > 0 && density <= kPixelsPerPoint && !piece.Attribute("data-file")) return density;
  throw BadSource(attribute(piece, "id"), "data-density is above 0 and at most 2, and only for an atlas");
}

}  // namespace

Sheet::Sheet(Job& job, const fs::path& file) : document_(std::make_unique<tinyxml2::XMLDocument>()) {
  // Files are compared as text to include each once, so the path is normalised first.
  Element* source = load(job, file.lexically_normal());
  // Waits until all includes are in, since a link may point into another file.
  for (const auto& [id, place] : links_) {
    if (!ids_.contains(id)) throw BadSource(place, "nothing has the id \"" + id + "\"");
  }

  // The source becomes an inner viewport that cuts nothing off, and still gives percentages their meaning.
  source->DeleteAttribute("viewBox");
  source->SetAttribute("width", kDesignWidth);
  source->SetAttribute("height", kDesignHeight);
  source->SetAttribute("overflow", "visible");

  Element* root = document_->NewElement("svg");
  root->SetAttribute("xmlns", "http://www.w3.org/2000/svg");
  root->SetAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
  document_->InsertEndChild(root);
  root->InsertEndChild(source);
  findPieces(*source);
}

Sheet::~Sheet() = default;

std::string Sheet::text() const {
  PrinterWithoutComments printer;
  document_->Print(&printer);
  return printer.CStr();
}

void Sheet::frame(std::size_t piece, const Box& frame) {
  // SVG applies the rightmost transform first: the frame's corner moves to 0, 0 and the result is
  // scaled. At density 2 with a frame at (10, 20), the point (15, 20) goes to (5, 0) and then (10,
  // 0).
  const std::string transform = "scale(" + std::to_string(pieces_.at(piece).density) + ") translate(" +
                                std::to_string(-frame.x) + " " + std::to_string(-frame.y) + ")";
  layers_.at(piece)->SetAttribute("transform", transform.c_str());
}

Sheet::Element* Sheet::load(Job& job, const fs::path& file) {
  // Noted before the includes are followed, so files that include each other do not load without
  // end.
  files_.push_back(file.string());
  const std::string text = job.read(file);
  tinyxml2::XMLDocument parsed;
  if (parsed.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    throw BadSource(file.string() + ":" + std::to_string(parsed.ErrorLineNum()),
                    std::string("broken XML (") + parsed.ErrorName() + ")");
  }
  Element* root = parsed.RootElement();
  if (!root || std::string_view(root->Name()) != "svg") throw BadSource(file.string(), "is no SVG");
  // The root's id is dropped before ids are noted, so that it neither clashes with another nor
  // makes the whole drawing a piece.
  root->DeleteAttribute("id");
  // Works on the parsed tree, whose line numbers the messages give.
  noteIdsAndLinks(*root, file);

  // The parsed document ends with this function, so the tree is cloned into the one that lasts.
  Element* copy = root->DeepClone(document_.get())->ToElement();
  putInIncludes(job, *copy, file);
  return copy;
}

void Sheet::noteIdsAndLinks(const Element& element, const fs::path& file) {
  const auto place = [&] { return file.string() + ":" + std::to_string(element.GetLineNum()); };
  if (const char* id = element.Attribute("id")) {
    // A taken id stays in the map with its first place, which lets the message name both.
    const auto [first, isNew] = ids_.emplace(id, place());
    if (!isNew) throw BadSource(place(), "the id \"" + first->first + "\" is taken by " + first->second);
  }
  for (const auto* each = element.FirstAttribute(); each; each = each->Next()) {
    for (const std::string& link : linksIn(each->Name(), each->Value())) links_.emplace(link, place());
  }
  for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
    noteIdsAndLinks(*child, file);
  }
}

// Each file comes in once, however many others ask for it.
void Sheet::putInIncludes(Job& job, Element& parent, const fs::path& file) {
  for (Element* child : childrenOf(parent)) {
    if (std::string_view(child->Name()) != "xi:include") {
      putInIncludes(job, *child, file);
      continue;
    }
    const fs::path included = Job::locate(attribute(*child, "href"), file);
    if (included.string().starts_with("..") || !fs::is_regular_file(job.assets() / included)) {
      throw BadSource(file.string(),
                      "includes \"" + included.string() + "\", which is no file in the assets");
    }
    if (std::ranges::find(files_, included.string()) == files_.end()) {
      Element* library = load(job, included);
      // As "defs" the library is passed over by findPieces: its ids can be linked to but make no
      // pieces.
      library->SetName("defs");
      parent.InsertAfterChild(child, library);
    }
    // Removed last, because the library is inserted behind this element.
    parent.DeleteChild(child);
  }
}

void Sheet::findPieces(Element& parent) {
  for (Element* child : childrenOf(parent)) {
    if (std::ranges::find(kDefinitions, child->Name()) != std::end(kDefinitions)) continue;
    // The outermost element with an id is the piece, and ids inside it are not looked at. A group
    // without an id is searched for pieces instead.
    if (child->Attribute("id")) {
      addPiece(*child);
    } else {
      findPieces(*child);
    }
  }
}

// Moves the piece into a layer of its own, under copies of the groups that hand style and transform down.
void Sheet::addPiece(Element& element) {
  // All that is read from the element is read here, while its ancestors can still be reached.
  const Entry& entry =
      pieces_.emplace_back(Entry{.id = attribute(element, "id"),
                                 .box = fixedBoxOf(element),
                                 .file = attribute(element, "data-file"),
                                 .straightAlpha = attribute(element, "data-alpha") == "straight",
                                 .density = densityOf(element),
                                 .layer = "baker.layer." + std::to_string(layers_.size())});
  Element* root = document_->RootElement();
  tinyxml2::XMLNode* branch = &element;
  // Climbs the original groups and wraps the branch in a shallow copy of each, from the inside out
  // and up to the source's own svg element. The originals keep their places, so the next piece can
  // climb them too. The copied groups have no id, or they would be pieces themselves, so no id is
  // doubled.
  for (tinyxml2::XMLNode* group = element.Parent(); group != root; group = group->Parent()) {
    tinyxml2::XMLNode* copy = group->ShallowClone(document_.get());
    copy->InsertEndChild(branch);
    branch = copy;
  }
  Element* layer = root->InsertNewChildElement("g");
  layer->SetAttribute("id", entry.layer.c_str());
  layer->InsertEndChild(branch);
  // Added once for each piece, which keeps the two lists in step for frame() and the next layer's
  // number unused.
  layers_.push_back(layer);
}

}  // namespace bake
