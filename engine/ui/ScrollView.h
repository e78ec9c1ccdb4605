// A window onto a larger inner container, which a finger or the program scrolls. Items are children of
// `content()`, not of the view. A finger that scrolls is taken from the item that it came down on.
#pragma once

#include "engine/actions/Ease.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal, Both };
enum class ScrollEnd { Top, Bottom, Left, Right };
enum class ScrollEvent { Scrolled, CameToRest };

// The easing of a timed scroll that slows down towards its end.
constexpr Ease kScrollSlowingDown = Ease::QuadOut;

class ScrollView : public Widget {
 public:
  // Vertical and clipping, with inertia and a scroll bar, and without bounce. It is anchored at its bottom
  // left.
  static Ref<ScrollView> create() { return make<ScrollView>(Widget::create()); }

  explicit ScrollView(Ref<Node> inner) : inner_(std::move(inner)) {}
  ~ScrollView() override { backstop_.remove(); }

  bool init() override;
  void onExit() override;
  std::string_view description() const override { return "ScrollView"; }
  Node& content() override { return *inner_; }

  // The inner container is at least as large as the view. When either is resized, the top left stays in
  // place.
  Size innerSize() const { return inner_->contentSize(); }
  void setInnerSize(Size size);
  void setContentSize(Size size) override;

  ScrollDirection direction() const { return direction_; }
  void setDirection(ScrollDirection direction) { direction_ = direction; }
  void setInertia(bool inertia) { inertia_ = inertia; }
  void setBounce(bool bounce) { bounce_ = bounce; }
  // The bar shows only while the view scrolls.
  void setScrollBar(bool shown) { scrollBar_ = shown; }

  // The inner container's bottom left in the view: `minOffset()` shows its top right, `maxOffset()` its
  // bottom left.
  Vec2 offset() const { return inner_->position(); }
  Vec2 minOffset() const;
  Vec2 maxOffset() const { return {}; }

  // Each of these replaces the scroll under way, and stays within the ends.
  void setOffset(Vec2 offset);
  void jumpTo(ScrollEnd end) { setOffset(offsetAt(end)); }
  void scrollTo(ScrollEnd end, float seconds, Ease ease = Ease::Linear) {
    glide(offsetAt(end), seconds, ease);
  }
  // 0 is the left end and 100 the right.
  void scrollToPercentHorizontal(float percent, float seconds, Ease ease = Ease::Linear);

  bool isScrolling() const { return state_ != State::Resting; }

  Callback<void(ScrollView& sender, ScrollEvent)> onScroll;

 protected:
  void draw(DrawList& list, const Transform& toWorld, float opacity) override;
  void tick(float seconds) final;
  void handleTouch(const Touch& touch, TouchPhase phase) override;

  // Tells `onScroll`.
  virtual void report(ScrollEvent event) { onScroll(*this, event); }

 private:
  enum class State { Resting, Dragged, Coasting, Gliding };

  struct Glide {
    Vec2 from;
    Vec2 to;
    float seconds = 0;
    Ease ease = Ease::Linear;
    float elapsed = 0;
  };

  void resize(Size view, Size inner);
  Vec2 offsetAt(ScrollEnd end) const;
  Vec2 withinEnds(Vec2 offset) const;
  Vec2 freeAxes() const;
  void moveInner(Vec2 offset);
  void enter(State state);

  void drag(const Touch& touch);
  void letGo(bool flung);
  void coast(float seconds);
  void glide(Vec2 to, float seconds, Ease ease);
  void advanceGlide(float seconds);

  Ref<Node> inner_;
  ListenerHandle backstop_;
  Size wantedInnerSize_;
  ScrollDirection direction_ = ScrollDirection::Vertical;
  bool inertia_ = true;
  bool bounce_ = false;
  bool scrollBar_ = true;

  State state_ = State::Resting;
  Glide glide_;
  Vec2 velocity_;
  Vec2 draggedThisStep_;
  float barSecondsLeft_ = 0;
};

}  // namespace engine
