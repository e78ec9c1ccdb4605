// Bakes a layout into what `engine::Layout` loads. There y is up, a widget's `at` counts from the middle of
// its parent, and `shift` and `stretch` are its share of what the screen has more than the design area.
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/bake/Bakers.h"
#include "tools/bake/Fields.h"
#include "tools/bake/Keys.h"
#include "tools/bake/Pieces.h"

namespace bake {
namespace {

constexpr Point kDesignSize{640, 960};
// Half of `kDesignSize`; the two must change together.
constexpr Point kDesignCentre{320, 480};
constexpr const char* kDefaultFont = "fonts/Quicksand-Bold.ttf";
constexpr const char* kInk = "#6b3a2e";
constexpr double kDefaultFontSize = 30;

// Lists the fields that a type has beyond the common ones, and doubles as the list of known types.
// An "image" here also makes that picture required, see `bakePictures`.
const std::map<std::string, std::vector<std::string>> kFieldsOfType = {
    {"panel", {}},
    {"image", {"image"}},
    {"button", {"image", "pressed", "disabled"}},
    {"checkBox", {"image", "selectedImage"}},
    {"text", {"text", "fontSize", "color", "font", "align"}},
    {"bitmapText", {"text", "font"}},
    {"loadingBar", {"image", "percent"}},
    {"scrollView", {"direction", "innerSize", "bounce"}},
};

// Where a widget stands: its middle in the design area, and how it follows the screen's edges (y up).
struct Place {
  // Counts from the top left corner of the design area with y down, as in the sources, and not
  // from the parent. The default makes the centre the parent of the outermost widgets.
  Point at = kDesignCentre;
  // For each axis -0.5 follows the left or bottom edge, 0.5 the right or top one, and 0 stays with
  // the middle.
  Point shift;
  // For each axis 1 if the widget is pinned to both edges, otherwise 0.
  Point stretch;
};

Json pair(Point point) {
  return Json::array({point.x, point.y});
}

Json asSize(const Json& value, const std::string& entry) {
  const Point size = asPoint(value, entry);
  if (size.x < 0 || size.y < 0) throw BadSource(entry, "is less than nothing");
  return pair(size);
}

std::string asChoice(const Json& value, std::initializer_list<std::string_view> choices,
                     const std::string& entry) {
  std::string choice = asText(value, entry);
  if (std::ranges::find(choices, choice) != choices.end()) return choice;
  std::string known;
  for (const std::string_view each : choices) known += " " + std::string(each);
  throw BadSource(entry, value.dump() + " is none of:" + known);
}

// Takes a copy of the widget, because it strikes out the fields of the type and lets `checkFields`
// judge the rest. "step" is not among the common fields, so `stepped` has to remove it beforehand.
void checkWidgetFields(Json widget, const std::string& type, const std::string& entry) {
  const auto fields = kFieldsOfType.find(type);
  if (fields == kFieldsOfType.end()) throw BadSource(entry, "there is no type \"" + type + "\"");
  for (const std::string& field : fields->second) widget.erase(field);
  checkFields(widget,
              {"type", "name", "tag", "at", "pin", "anchor", "size", "scale", "rotate", "opacity", "visible",
               "children"},
              entry);
}

// "top left" gives two edges and an empty text none. Order and repeats make no difference.
std::set<std::string> asEdges(const Json& value, const std::string& entry) {
  std::set<std::string> edges;
  std::istringstream words(asText(value, entry));
  for (std::string word; words >> word;) {
    edges.insert(asChoice(word, {"top", "bottom", "left", "right"}, entry));
  }
  return edges;
}

Json asAnchor(const Json& value, const std::string& entry) {
  const std::set<std::string> edges = asEdges(value, entry);
  const auto between = [&](const char* low, const char* high) {
    // No edge, or both, gives 0.5, the low edge 0 and the high edge 1. As y is up, "top left" is
    // [0, 1].
    return (1 + edges.contains(high) - edges.contains(low)) / 2.0;
  };
  return pair({between("left", "right"), between("bottom", "top")});
}

void applyPins(const std::set<std::string>& edges, Place& place) {
  const auto pin = [](bool low, bool high, double& shift, double& stretch) {
    // Without a pin on this axis the shift stays what the caller put in, which is the parent's, so
    // the widget moves along with its parent. With both edges the halves cancel to 0 and the
    // stretch becomes 1.
    if (low || high) shift = (high - low) / 2.0;
    stretch = low && high;
  };
  pin(edges.contains("left"), edges.contains("right"), place.shift.x, place.stretch.x);
  pin(edges.contains("bottom"), edges.contains("top"), place.shift.y, place.stretch.y);
}

// A number, or a text that holds one, as "{n}" leaves it.
int asTag(const Json& value, const std::string& entry) {
  // Parsing without exceptions gives a discarded value for a text such as "abc", which then fails
  // the check for a whole number.
  const Json tag = value.is_string() ? Json::parse(value.get<std::string>(), nullptr, false) : value;
  if (!tag.is_number_integer()) throw BadSource(entry, value.dump() + " is not a whole number");
  return tag;
}

// Copies only the fields that the source has; an absent one stays absent in the result and gets no
// default here.
void bakeLook(const Json& widget, Json& baked, const std::string& entry) {
  if (widget.contains("name")) baked["name"] = asText(widget["name"], entry + ", name");
  if (widget.contains("tag")) baked["tag"] = asTag(widget["tag"], entry + ", tag");
  if (widget.contains("size")) baked["size"] = asSize(widget["size"], entry + ", size");
  if (widget.contains("anchor")) baked["anchor"] = asAnchor(widget["anchor"], entry + ", anchor");
  if (widget.contains("scale")) baked["scale"] = pair(asScale(widget["scale"], entry + ", scale"));
  if (widget.contains("rotate")) baked["rotate"] = asNumber(widget["rotate"], entry + ", rotate");
  if (widget.contains("opacity")) baked["opacity"] = asOpacity(widget["opacity"], entry + ", opacity");
  if (widget.contains("visible")) baked["visible"] = asFlag(widget["visible"], entry + ", visible");
}

// Defaults take the same path through the checks as written values, so a changed default has to
// pass them too.
void bakeText(const Json& widget, Json& baked, const std::string& entry) {
  baked["text"] = asText(widget.value("text", Json("")), entry + ", text");
  baked["font"] = asText(widget.value("font", Json(kDefaultFont)), entry + ", font");
  baked["fontSize"] = asPositive(widget.value("fontSize", Json(kDefaultFontSize)), entry + ", fontSize");
  baked["color"] = asColor(widget.value("color", Json(kInk)), entry + ", color");
  baked["align"] =
      asChoice(widget.value("align", Json("center")), {"left", "center", "right"}, entry + ", align");
}

void bakeBitmapText(const Json& widget, Json& baked, const std::string& entry) {
  baked["text"] = asText(widget.value("text", Json("")), entry + ", text");
  // There is no default here: `kDefaultFont` serves "text" widgets only.
  baked["font"] = asText(required(widget, "font", entry), entry + ", font");
}

void bakeLoadingBar(const Json& widget, Json& baked, const std::string& entry) {
  const double percent = asNumber(widget.value("percent", Json(100)), entry + ", percent");
  if (percent < 0 || percent > 100) throw BadSource(entry, "percent runs from 0 to 100");
  baked["percent"] = percent;
}

void bakeScrollView(const Json& widget, Json& baked, const std::string& entry) {
  // The fallback is evaluated even when "innerSize" is given, so a scroll view always needs a
  // "size".
  baked["innerSize"] =
      asSize(widget.value("innerSize", required(widget, "size", entry)), entry + ", innerSize");
  baked["direction"] = asChoice(widget.value("direction", Json("vertical")),
                                {"vertical", "horizontal", "both"}, entry + ", direction");
  baked["bounce"] = asFlag(widget.value("bounce", Json(false)), entry + ", bounce");
}

// Holds what the steps of one layout share. Sheets fill `pieces_`, which widgets need for their
// pictures and places; widgets fill `names_`, which animations need to find their targets. `bake`
// keeps that order.
class LayoutBaker final {
 public:
  explicit LayoutBaker(Job& job) : job_(job) {}

  void bake() {
    const Json layout = job_.readJson(job_.source());
    checkFields(layout, {"file", "sheets", "widgets", "animations"}, "layout");
    for (const Json& sheet : listField(layout, "sheets", "layout")) {
      pieces_.addSheet(job_, Job::locate(asText(sheet, "sheets"), job_.source()));
    }

    Json baked = {{"designSize", pair(kDesignSize)}};
    // All widgets have to be baked before the first animation, since `names_` is complete only
    // then.
    baked["widgets"] = widgets(listField(layout, "widgets", "layout"), Place{}, "widgets");
    baked["animations"] = Json::object();
    for (const auto& [name, source] : objectField(layout, "animations", "layout").items()) {
      baked["animations"][name] = animation(source, "animation \"" + name + "\"");
    }
    // Comes last, so a fault anywhere in the layout throws before the job holds an output for it.
    job_.write(asText(required(layout, "file", "layout"), "file"), baked.dump());
  }

 private:
  Json widgets(const Json& list, const Place& parent, const std::string& owner) {
    Json baked = Json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
      // A widget without a range gives one copy, so both kinds take the same path.
      const std::vector<Json> copies = expandNamed(list[i]);
      for (std::size_t copy = 0; copy < copies.size(); ++copy) {
        const Json& source = copies[copy];
        // Names the widget in faults. Without a name it is counted by its place in the source
        // list, as in "widgets[3]".
        const std::string entry = source.contains("name") ? "widget " + source["name"].dump()
                                                          : owner + "[" + std::to_string(i) + "]";
        baked.push_back(widget(stepped(source, copy, entry), parent, entry));
      }
    }
    return baked;
  }

  // The widgets of a range stand `step` apart.
  Json stepped(Json widget, std::size_t steps, const std::string& entry) const {
    if (!widget.contains("step")) return widget;
    const Point step = asPoint(widget["step"], entry + ", step");
    const Point first = middleOf(widget, Place{}, entry);
    // Copies count from 0, so the first stays put: with `at` [100, 200] and `step` [50, 0] the
    // third stands at [200, 200].
    widget["at"] = pair({first.x + step.x * steps, first.y + step.y * steps});
    // `checkWidgetFields` would refuse the field.
    widget.erase("step");
    return widget;
  }

  // Places are worked out in the design area and made relative to the parent only in the output. A
  // widget at [100, 200] under a parent at [320, 480] is baked at [-220, 280], with y turned up.
  Json widget(const Json& source, const Place& parent, const std::string& entry) {
    const std::string type = asText(required(source, "type", entry), entry + ", type");
    checkWidgetFields(source, type, entry);

    // Starts from the parent's shift, so an unpinned child comes out with a shift of 0 relative to
    // it. Under a parent pinned left, a child pinned right gets 0.5 - (-0.5) = 1. The stretch is
    // not inherited.
    Place place{.at = middleOf(source, parent, entry), .shift = parent.shift, .stretch = {}};
    applyPins(asEdges(source.value("pin", Json("")), entry + ", pin"), place);
    Json baked = {{"type", type},
                  {"at", pair({place.at.x - parent.at.x, parent.at.y - place.at.y})},
                  {"shift", pair({place.shift.x - parent.shift.x, place.shift.y - parent.shift.y})},
                  {"stretch", pair(place.stretch)}};
    // A panel without a place covers the design area. This stands before `bakeLook`, which
    // overwrites it with a "size" from the source.
    if (type == "panel" && !source.contains("at")) baked["size"] = pair(kDesignSize);
    bakeLook(source, baked, entry);
    bakePictures(source, type, baked, entry);
    if (type == "text") bakeText(source, baked, entry);
    if (type == "bitmapText") bakeBitmapText(source, baked, entry);
    if (type == "loadingBar") bakeLoadingBar(source, baked, entry);
    if (type == "scrollView") bakeScrollView(source, baked, entry);

    // Each copy of a range is entered under its own name. Duplicates are kept and matter only if
    // an animation names them.
    if (baked.contains("name")) names_.insert(baked["name"].get<std::string>());
    // Children get this widget's place in the design area as their parent, pins included.
    baked["children"] = widgets(listField(source, "children", entry), place, entry + ", children");
    return baked;
  }

  // An explicit "at" wins, then the middle of the piece's box on its sheet, then the parent's
  // middle. A box at x 40 with a width of 100 puts the widget at x 90. A picture that is no piece,
  // such as a plain ".png", has no box and falls through to the parent.
  Point middleOf(const Json& widget, const Place& parent, const std::string& entry) const {
    if (widget.contains("at")) return asPoint(widget["at"], entry + ", at");
    const Piece* piece = widget.contains("image") ? pieces_.find(asText(widget["image"], entry)) : nullptr;
    if (!piece) return parent.at;
    return {piece->box.x + piece->box.width / 2, piece->box.y + piece->box.height / 2};
  }

  void bakePictures(const Json& widget, const std::string& type, Json& baked,
                    const std::string& entry) const {
    // The game may give a button or an image its picture later; until then it needs a size.
    const bool mayWait = (type == "button" || type == "image") && widget.contains("size");
    // `at` finds the type because `checkWidgetFields` has already refused unknown ones. Check
    // boxes and loading bars cannot wait for their picture, even with a size.
    if (std::ranges::count(kFieldsOfType.at(type), "image") && !mayWait) required(widget, "image", entry);
    if (type == "checkBox") required(widget, "selectedImage", entry);
    // Fields foreign to the type were refused earlier, so the loop need not look at the type.
    for (const std::string field : {"image", "pressed", "disabled", "selectedImage"}) {
      if (widget.contains(field)) baked[field] = picture(widget[field], entry + ", " + field);
    }
  }

  // Pieces of the sheets come first. Any other name must be a ".png" that already lies in the
  // resources, and the result then holds "file" in place of "atlas" and "piece".
  Json picture(const Json& value, const std::string& entry) const {
    const std::string name = asText(value, entry);
    if (const Piece* piece = pieces_.find(name)) return {{"atlas", piece->atlas}, {"piece", piece->id}};
    if (!name.ends_with(".png")) throw BadSource(entry, "there is no piece \"" + name + "\"");
    if (!fs::exists(job_.resources() / name)) throw BadSource(entry, "no sheet bakes \"" + name + "\"");
    return {{"file", name}};
  }

  Json animation(const Json& source, const std::string& entry) const {
    checkFields(source, {"length", "loop", "keys"}, entry);
    const double length = asPositive(required(source, "length", entry), entry + ", length");
    Json tracks = Json::object();
    for (const auto& [names, properties] : objectField(source, "keys", entry).items()) {
      // Each name of a range gets the same keys.
      for (const std::string& name : expandRange(names)) {
        const std::string where = entry + ", widget \"" + name + "\"";
        // The target must be unique: 0 and 2 are both faults, with different messages.
        if (names_.count(name) != 1) {
          throw BadSource(where,
                          names_.contains(name) ? "several have that name" : "there is no such widget");
        }
        const Json keys = bakePoseTracks(properties, length, where);
        // Merges by property, so "a_{1..2}" may set "move" and "a_1" add "rotate" for the same
        // widget. If both set one property, the later entry replaces the earlier.
        for (const auto& [property, track] : keys.items()) tracks[name][property] = track;
      }
    }
    const bool loop = asFlag(source.value("loop", Json(false)), entry + ", loop");
    return {{"length", length}, {"loop", loop}, {"tracks", tracks}};
  }

  // Borrowed, so the job must outlive the baker.
  Job& job_;
  Pieces pieces_;
  // A multiset, because a plain set could not tell one widget from several with the same name.
  std::multiset<std::string> names_;
};

}  // namespace

// Starts a fresh baker for each layout, so names and pieces do not carry over to the next. The
// result waits in the job until its `commit`.
void bakeLayout(Job& job) {
  LayoutBaker(job).bake();
}

}  // namespace bake
