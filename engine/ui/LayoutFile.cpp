// Builds the widgets of a baked layout. In the file a widget's `at` counts from the middle of its parent, and
// `shift` and `stretch` are its share of what the visible area has more than the design area.
#include <nlohmann/json.hpp>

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

using Json = nlohmann::json;

// A file that the layout needs has failed, and has its line in the log.
struct AlreadyLogged {};

template <class T>
Ref<T> needed(Ref<T> resource) {
  if (!resource) throw AlreadyLogged{};
  return resource;
}

Vec2 vec2Of(const Json& pair) {
  return {pair.at(0), pair.at(1)};
}

Size sizeOf(Vec2 extent) {
  return {std::max(extent.x, 0.f), std::max(extent.y, 0.f)};
}

const Json& listAt(const Json& object, const char* field) {
  if (!object.at(field).is_array()) throw std::runtime_error(std::string(field) + " is no list");
  return object.at(field);
}

Ref<Text> makeText(const Json& source) {
  Ref<Text> text = needed(Text::create(source.at("text"), source.at("font"), source.at("fontSize")));
  const Json& color = source.at("color");
  text->setColor({color.at(0), color.at(1), color.at(2)});
  if (source.at("align") == "left") text->setAlign(TextAlign::Left);
  if (source.at("align") == "right") text->setAlign(TextAlign::Right);
  return text;
}

Ref<ScrollView> makeScrollView(const Json& source) {
  Ref<ScrollView> view = ScrollView::create();
  if (source.at("direction") == "horizontal") view->setDirection(ScrollDirection::Horizontal);
  if (source.at("direction") == "both") view->setDirection(ScrollDirection::Both);
  view->setBounce(source.at("bounce"));
  view->setInnerSize(sizeOf(vec2Of(source.at("innerSize"))));
  return view;
}

void applyLook(const Json& source, Widget& widget) {
  widget.setName(source.value("name", ""));
  widget.setTag(source.value("tag", kNoTag));
  if (source.contains("scale")) widget.setScale(vec2Of(source.at("scale")));
  widget.setRotation(source.value("rotate", 0.f));
  widget.setOpacity(static_cast<int>(std::lround(source.value("opacity", 1.f) * kOpaque)));
  widget.setVisible(source.value("visible", true));
}

// The parent's middle, in the space of its items.
Vec2 middleOf(Widget& parent) {
  const Vec2 middle = parent.contentSize().centre();
  return &parent.content() == &parent ? middle : middle - parent.content().position();
}

class LayoutReader final {
 public:
  Ref<Layout> read(const Json& file) {
    const auto root = make<Layout>();
    extra_ = root->contentSize().at({1, 1}) - vec2Of(file.at("designSize"));
    for (const Json& source : listAt(file, "widgets")) addWidget(source, *root);
    for (const auto& [name, source] : file.at("animations").items()) {
      root->addAnimation(readAnimation(name, source, *root));
    }
    return root;
  }

 private:
  void addWidget(const Json& source, Widget& parent) {
    const Ref<Widget> widget = makeWidget(source);
    applyLook(source, *widget);

    const Vec2 growth = extra_ * vec2Of(source.at("stretch"));
    if (source.contains("size") || growth != Vec2()) {
      const Vec2 size =
          source.contains("size") ? vec2Of(source.at("size")) : widget->contentSize().at({1, 1});
      widget->setContentSize(sizeOf(size + growth));
    }

    const Vec2 middle = middleOf(parent) + vec2Of(source.at("at")) + extra_ * vec2Of(source.at("shift"));
    widget->setAnchor(source.contains("anchor") ? vec2Of(source.at("anchor")) : kMiddle);
    widget->setPosition(middle + widget->contentSize().at(widget->anchor() - kMiddle));

    parent.content().addChild(widget);
    for (const Json& child : listAt(source, "children")) addWidget(child, *widget);
  }

  Ref<Widget> makeWidget(const Json& source) {
    const std::string type = source.at("type");
    if (type == "panel") return Widget::create();
    if (type == "image") return withPicture<ImageView>(source);
    if (type == "button") return makeButton(source);
    if (type == "checkBox") return makeCheckBox(source);
    if (type == "text") return makeText(source);
    if (type == "bitmapText") return needed(BitmapText::create(source.at("text"), source.at("font")));
    if (type == "loadingBar") return makeLoadingBar(source);
    if (type == "scrollView") return makeScrollView(source);
    throw std::runtime_error("there is no widget type " + type);
  }

  Ref<Button> makeButton(const Json& source) {
    Ref<Button> button = withPicture<Button>(source);
    button->setPressedPicture(picture(source, "pressed"));
    button->setDisabledPicture(picture(source, "disabled"));
    return button;
  }

  Ref<CheckBox> makeCheckBox(const Json& source) {
    Ref<CheckBox> box = withPicture<CheckBox>(source);
    box->setSelectedPicture(picture(source, "selectedImage"));
    return box;
  }

  Ref<LoadingBar> makeLoadingBar(const Json& source) {
    Ref<LoadingBar> bar = withPicture<LoadingBar>(source);
    bar->setPercent(source.at("percent"));
    return bar;
  }

  template <class T>
  Ref<T> withPicture(const Json& source) {
    Ref<T> widget = T::create();
    widget->setPicture(picture(source, "image"));
    return widget;
  }

  Ref<SpriteFrame> picture(const Json& widget, const char* field) {
    if (!widget.contains(field)) return nullptr;
    const Json& source = widget.at(field);
    if (source.contains("file")) return needed(SpriteFrame::load(source.at("file")));

    const std::string path = source.at("atlas");
    const std::string piece = source.at("piece");
    Ref<Atlas>& atlas = atlases_[path];
    if (!atlas) atlas = needed(Atlas::load(path));
    Ref<SpriteFrame> frame = atlas->frame(piece);
    if (!frame) throw std::runtime_error(path + " has no piece " + piece);
    return frame;
  }

  static std::unique_ptr<UiAnimation> readAnimation(const std::string& name, const Json& source,
                                                    Layout& root) {
    const float length = source.at("length");
    if (length <= 0) throw std::runtime_error(name + " has no length");
    auto animation = std::make_unique<UiAnimation>(name, length, source.at("loop"));
    for (const auto& [target, tracks] : source.at("tracks").items()) {
      Node* widget = root.find(target);
      if (!widget) throw std::runtime_error(name + " keys the unknown widget " + target);
      animation->addTarget(*widget, PoseTracks::read(tracks));
    }
    return animation;
  }

  Vec2 extra_;
  std::map<std::string, Ref<Atlas>> atlases_;
};

}  // namespace

Ref<Layout> Layout::load(const std::string& file) {
  const std::optional<std::string> text = files::read(file);
  if (!text) return nullptr;
  try {
    return LayoutReader().read(Json::parse(*text));
  } catch (const AlreadyLogged&) {
    return nullptr;
  } catch (const std::exception& error) {
    logBadFile(file, error.what());
    return nullptr;
  }
}

}  // namespace engine
