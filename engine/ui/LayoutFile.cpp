// Builds the widgets of a baked layout. In the file a widget's `at` counts from the middle of its parent, and
// `shift` and `stretch` are its share of what the visible area has more than the design area.
#include "engine/files/BakedJson.h"
#include "engine/files/Files.h"
#include "engine/render/Atlas.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAnimation.h"

namespace engine {
namespace {

using baked::number;
using baked::pair;
using baked::text;
using baked::valueOr;
using Json = baked::Value;

// A file that the layout needs has failed, and has its line in the log.
struct AlreadyLogged {};

// Ends the whole reading when a resource failed to load. The type that it throws tells
// `Layout::load` not to log a second line.
template <class T>
Ref<T> needed(Ref<T> resource) {
  if (!resource) throw AlreadyLogged{};
  return resource;
}

// Growth is negative where the visible area is smaller than the design area: 40 wide with a growth
// of -60 becomes 0, not -20.
Size sizeOf(Vec2 extent) {
  return {std::max(extent.x, 0.f), std::max(extent.y, 0.f)};
}

baked::List listAt(Json object, const char* field) {
  if (!Json(object[field]).is_array()) throw std::runtime_error(std::string(field) + " is no list");
  return baked::List(object[field]);
}

Ref<Text> makeText(Json source) {
  Ref<Text> label =
      needed(Text::create(text(source["text"]), text(source["font"]), number(source["fontSize"])));
  const Json color = source["color"];
  label->setColor({baked::as<std::uint8_t>(color.at(0)), baked::as<std::uint8_t>(color.at(1)),
                   baked::as<std::uint8_t>(color.at(2))});
  const std::string align = text(source["align"]);
  if (align == "left") label->setAlign(TextAlign::Left);
  if (align == "right") label->setAlign(TextAlign::Right);
  return label;
}

Ref<ScrollView> makeScrollView(Json source) {
  Ref<ScrollView> view = ScrollView::create();
  const std::string direction = text(source["direction"]);
  if (direction == "horizontal") view->setDirection(ScrollDirection::Horizontal);
  if (direction == "both") view->setDirection(ScrollDirection::Both);
  view->setBounce(baked::as<bool>(source["bounce"]));
  view->setInnerSize(sizeOf(pair(source["innerSize"])));
  return view;
}

void applyLook(Json source, Widget& widget) {
  widget.setName(valueOr(source, "name", std::string()));
  widget.setTag(valueOr(source, "tag", kNoTag));
  // Unlike the other fields here, a missing scale leaves the widget's own.
  if (baked::has(source, "scale")) widget.setScale(pair(source["scale"]));
  widget.setRotation(valueOr(source, "rotate", 0.f));
  widget.setOpacity(static_cast<int>(std::lround(valueOr(source, "opacity", 1.f) * kOpaque)));
  widget.setVisible(valueOr(source, "visible", true));
}

// The parent's middle, in the space of its items.
Vec2 middleOf(Widget& parent) {
  // Items may live in a content node that has its own position, as in a scroll view. In a parent
  // 200 high whose content sits at y -300, the middle is 100 + 300 = 400 to them.
  const Vec2 middle = parent.contentSize().centre();
  return &parent.content() == &parent ? middle : middle - parent.content().position();
}

// Builds the tree of one file, parents before children, and then the animations, which need the
// widgets in place to find their targets by name. It keeps the size difference and the atlases
// between its calls, so `Layout::load` makes a new one for each file. Errors are thrown through to
// there.
class LayoutReader final {
 public:
  Ref<Layout> read(Json file) {
    const auto root = make<Layout>();
    // Has to be known before the first widget is added. A visible area of 1280 x 720 for a design
    // of 960 x 640 gives 320 and 80.
    extra_ = root->contentSize().at({1, 1}) - pair(file["designSize"]);
    for (const Json source : listAt(file, "widgets")) addWidget(source, *root);
    for (const auto [name, source] : baked::Object(file["animations"])) {
      root->addAnimation(readAnimation(std::string(name), source, *root));
    }
    return root;
  }

 private:
  void addWidget(Json source, Widget& parent) {
    const Ref<Widget> widget = makeWidget(source);
    applyLook(source, *widget);

    const Vec2 growth = extra_ * pair(source["stretch"]);
    // Otherwise the size is left alone, because `PictureWidget::setContentSize` fixes it, and the
    // widget would no longer follow its picture.
    if (baked::has(source, "size") || growth != Vec2()) {
      const Vec2 size = baked::has(source, "size") ? pair(source["size"]) : widget->contentSize().at({1, 1});
      widget->setContentSize(sizeOf(size + growth));
    }

    const Vec2 middle = middleOf(parent) + pair(source["at"]) + extra_ * pair(source["shift"]);
    widget->setAnchor(baked::has(source, "anchor") ? pair(source["anchor"]) : kMiddle);
    // `middle` is where the widget's own middle goes, but a position places its anchor. With the
    // anchor at its left edge, a widget 100 wide is put at 100 * (0 - 0.5), so 50 further left.
    // The size must be final by now.
    widget->setPosition(middle + widget->contentSize().at(widget->anchor() - kMiddle));

    parent.content().addChild(widget);
    for (const Json child : listAt(source, "children")) addWidget(child, *widget);
  }

  // Sets only what is special to a type; `addWidget` does the rest. An unknown type gives up the
  // whole layout.
  Ref<Widget> makeWidget(Json source) {
    const std::string type = text(source["type"]);
    if (type == "panel") return Widget::create();
    if (type == "image") return withPicture<ImageView>(source);
    if (type == "button") return makeButton(source);
    if (type == "checkBox") return makeCheckBox(source);
    if (type == "text") return makeText(source);
    if (type == "bitmapText") return needed(BitmapText::create(text(source["text"]), text(source["font"])));
    if (type == "loadingBar") return makeLoadingBar(source);
    if (type == "scrollView") return makeScrollView(source);
    throw std::runtime_error("there is no widget type " + type);
  }

  Ref<Button> makeButton(Json source) {
    Ref<Button> button = withPicture<Button>(source);
    button->setPressedPicture(picture(source, "pressed"));
    button->setDisabledPicture(picture(source, "disabled"));
    return button;
  }

  Ref<CheckBox> makeCheckBox(Json source) {
    Ref<CheckBox> box = withPicture<CheckBox>(source);
    box->setSelectedPicture(picture(source, "selectedImage"));
    return box;
  }

  Ref<LoadingBar> makeLoadingBar(Json source) {
    Ref<LoadingBar> bar = withPicture<LoadingBar>(source);
    bar->setPercent(number(source["percent"]));
    return bar;
  }

  template <class T>
  Ref<T> withPicture(Json source) {
    Ref<T> widget = T::create();
    // Also gives the widget the picture's size, to which `addWidget` adds the growth if the file
    // states no size.
    widget->setPicture(picture(source, "image"));
    return widget;
  }

  // Null when the widget lacks the field; a picture that is named but cannot be had ends the
  // reading.
  Ref<SpriteFrame> picture(Json widget, const char* field) {
    if (!baked::has(widget, field)) return nullptr;
    const Json source = widget[field];
    if (baked::has(source, "file")) return needed(SpriteFrame::load(text(source["file"])));

    const std::string path = text(source["atlas"]);
    const std::string piece = text(source["piece"]);
    // Makes an empty entry for a new path and fills it through the reference, so an atlas is
    // loaded once, however many pieces are taken from it.
    Ref<Atlas>& atlas = atlases_[path];
    if (!atlas) atlas = needed(Atlas::load(path));
    Ref<SpriteFrame> frame = atlas->frame(piece);
    if (!frame) throw std::runtime_error(path + " has no piece " + piece);
    return frame;
  }

  static std::unique_ptr<UiAnimation> readAnimation(const std::string& name, Json source, Layout& root) {
    const float length = number(source["length"]);
    if (length <= 0) throw std::runtime_error(name + " has no length");
    auto animation = std::make_unique<UiAnimation>(name, length, baked::as<bool>(source["loop"]));
    for (const auto [key, tracks] : baked::Object(source["tracks"])) {
      const std::string target(key);
      Node* widget = root.find(target);
      // One unknown target gives up the whole layout, not just this animation.
      if (!widget) throw std::runtime_error(name + " keys the unknown widget " + target);
      animation->addTarget(*widget, PoseTracks::read(tracks));
    }
    return animation;
  }

  Vec2 extra_;
  std::map<std::string, Ref<Atlas>> atlases_;
};

}  // namespace

// Failures end in an empty result. An exception on the way also releases the half-built tree, so a
// caller gets a whole layout or none.
Ref<Layout> Layout::load(const std::string& file) {
  const std::optional<std::string> text = files::read(file);
  if (!text) return nullptr;
  try {
    const baked::Document document(*text);
    return LayoutReader().read(document.root());
  } catch (const AlreadyLogged&) {
    return nullptr;
  } catch (const std::exception& error) {
    logBadFile(file, error.what());
    return nullptr;
  }
}

}  // namespace engine
