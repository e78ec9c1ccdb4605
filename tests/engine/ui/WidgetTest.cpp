/*
 * Checks how a widget turns raw touches into Began, Moved, Ended and Cancelled, and when it lets a
 * touch pass to what lies behind it. The button sits in a plain node inside a panel, so that
 * conditions on a distant ancestor are tested as well as its own. Each phase it reports is
 * recorded, and a listener on the scene counts the touches it did not take. heard() hands over the
 * record and empties it, so consecutive steps in a test are checked separately.
 */
#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOn{200, 200};
constexpr Vec2 kOff{400, 400};

// A button in a plain node in a panel.
class WidgetTest : public EngineTest {
 protected:
  WidgetTest() {
    button->setContentSize({100, 100});
    button->setPosition(kOn);
    button->onTouch = [this](Widget&, TouchPhase phase) { phases.push_back(phase); };
    holder->addChild(button);
    panel->addChild(holder);
    scene().addChild(panel);
    scene().listen(TouchListener{.onBegan = [this](const Touch&) { return ++touchesBehind > 0; }});
  }

  std::vector<TouchPhase> heard() { return std::exchange(phases, {}); }

  // One way to make the button untouchable: set(true) puts it in force and set(false) lifts it
  // again.
  struct Obstacle {
    const char* name;
    std::function<void(bool)> set;
  };

  // Any one of these must be enough. Those on the holder and the panel leave the button's own
  // flags as they were, so looking at the button or its direct parent alone would miss some.
  std::vector<Obstacle> obstacles() {
    return {{"hidden", [this](bool on) { button->setVisible(!on); }},
            {"disabled", [this](bool on) { button->setEnabled(!on); }},
            {"deaf", [this](bool on) { button->setTouchEnabled(!on); }},
            {"hidden ancestor", [this](bool on) { holder->setVisible(!on); }},
            {"disabled ancestor", [this](bool on) { panel->setEnabled(!on); }},
            {"clipped away", [this](bool on) { panel->setClipping(on); }},
            {"scale 0", [this](bool on) { panel->setScale(on ? 0 : 1); }}};
  }

  Ref<Widget> panel = Widget::create();
  Ref<Node> holder = Node::create();
  Ref<Button> button = Button::create();
  std::vector<TouchPhase> phases;
  int touchesBehind = 0;
};

TEST_F(WidgetTest, AClickIsAReleaseOnTheWidget) {
  tap(kOn);
  EXPECT_THAT(heard(), ElementsAre(Began, Ended));

  // A release off the widget is a cancel, not a click.
  drag(kOn, kOff, 1);
  EXPECT_THAT(heard(), ElementsAre(Began, Moved, Cancelled));

  press(kOn);
  slide(kOff);
  // The pressed look follows the finger, but the touch stays with the button: leaving reports only
  // Moved, and coming back before the release still makes a click.
  EXPECT_FALSE(button->isPressed());
  slide(kOn);
  EXPECT_TRUE(button->isPressed());
  release(kOn);
  EXPECT_THAT(heard(), ElementsAre(Began, Moved, Moved, Ended));

  press(kOn);
  cancel();
  EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));
  EXPECT_EQ(touchesBehind, 0);
}

TEST_F(WidgetTest, OneThatCannotBeTouchedLetsTheTouchThrough) {
  for (const Obstacle& obstacle : obstacles()) {
    SCOPED_TRACE(obstacle.name);
    obstacle.set(true);
    tap(kOn);
    // Lifted before the checks, so that the next obstacle starts from a button that works.
    obstacle.set(false);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(std::exchange(touchesBehind, 0), 1);
  }
}

TEST_F(WidgetTest, OneThatIsPutOutOfReachWhilePressedReportsACancel) {
  for (const Obstacle& obstacle : obstacles()) {
    SCOPED_TRACE(obstacle.name);
    press(kOn);
    // The obstacle arrives between press and release. The button must end up with exactly one
    // Cancelled, and must not look pressed once it can be reached again.
    obstacle.set(true);
    release(kOn);
    obstacle.set(false);
    EXPECT_THAT(heard(), ElementsAre(Began, Cancelled));
    EXPECT_FALSE(button->isPressed());
  }
}

TEST_F(WidgetTest, FollowsOneFingerAndSwallowsTheOthers) {
  press(kOn, 0);
  // A second finger on a held button is neither reported nor passed on to the listener behind,
  // even when it slides off.
  press(kOn, 1);
  slide(kOff, 1);
  release(kOn, 1);
  EXPECT_THAT(heard(), ElementsAre(Began));
  release(kOn, 0);
  EXPECT_THAT(heard(), ElementsAre(Ended));
  EXPECT_EQ(touchesBehind, 0);
}

TEST_F(WidgetTest, WorksAgainAfterItWasTakenOutUnderAFinger) {
  press(kOn, 3);
  // The fixture's reference keeps the button alive while it is out of the scene. It has to let go
  // of finger 3 here, or the later tap could be taken for a second finger.
  button->removeFromParent();
  release(kOn, 3);
  holder->addChild(button);
  tap(kOn);
  // Being taken out reports nothing: the first Began stays without an end, and the tap supplies
  // the other two.
  EXPECT_THAT(heard(), ElementsAre(Began, Began, Ended));
}

TEST_F(WidgetTest, AHandlerMayRemoveItsWidget) {
  for (const TouchPhase fatal : {Began, Moved, Ended}) {
    WeakRef<CheckBox> watch;
    {
      // The local reference ends with this block, which leaves the scene as the owner. Removal
      // inside the handler then drops the last reference while the touch is still being
      // dispatched.
      const Ref<CheckBox> box = CheckBox::create();
      box->setContentSize({100, 100});
      box->setPosition(kOff);
      box->onTouch = [fatal](Widget& sender, TouchPhase phase) {
        if (phase != fatal) return;
        // The handler replaces itself here, and its captured value may go with it, so only the
        // parameters are used from this point on.
        sender.onTouch = {};
        sender.removeFromParent();
      };
      scene().addChild(box);
      watch = box;
    }
    // One move of two points makes sure that all three phases occur.
    drag(kOff, kOff + Vec2{2, 0}, 1);
    EXPECT_TRUE(watch.expired());
  }
}

TEST_F(WidgetTest, PressingLeavesItsScaleAndActionsAlone) {
  button->run(scaleTo(1, 2));
  press(kOn);
  // Halfway through the action the scale must be near 1.5, so the sinking of a pressed button
  // cannot be done through the node's own scale.
  advance(0.5f - kFrame);
  EXPECT_NEAR(button->scale().x, 1.5f, 0.02f);
  release(kOn);
  advance(1);
  EXPECT_EQ(button->scale().x, 2);
}

TEST_F(WidgetTest, ACheckBoxTurnsOverWithEachClickOnly) {
  std::vector<CheckBoxEvent> events;
  const Ref<CheckBox> box = CheckBox::create();
  box->setContentSize({100, 100});
  box->setPosition(kOff);
  box->onChange = [&](CheckBox&, CheckBoxEvent event) { events.push_back(event); };
  scene().addChild(box);

  // Selecting from code raises no event, nor does a drag that ends elsewhere. The box is now on,
  // so the first tap turns it off.
  box->setSelected(true);
  drag(kOff, kOn);
  EXPECT_THAT(events, IsEmpty());
  tap(kOff);
  tap(kOff);
  EXPECT_THAT(events, ElementsAre(CheckBoxEvent::Unselected, CheckBoxEvent::Selected));
  EXPECT_TRUE(box->isSelected());
}

TEST_F(WidgetTest, WhatIsMissingIsLogged) {
  button->setName("btn_go");
  EXPECT_EQ(requireWidget<Button>(panel.get(), "btn_go"), button.get());
  // The name matches but the type does not, which is logged just like a missing name. A null root
  // is logged too.
  EXPECT_FALSE(requireWidget<CheckBox>(panel.get(), "btn_go"));
  EXPECT_FALSE(requireWidget(nullptr, "btn_stop"));
  EXPECT_THAT(takeProblems(), ElementsAre("not found btn_go widget!", "not found btn_stop widget!"));

  EXPECT_FALSE(Button::create("nowhere.png"));
  EXPECT_FALSE(Button::createWithFrameName("nothing.png"));
  EXPECT_THAT(takeProblems(), testing::SizeIs(2));
}

}  // namespace
}  // namespace engine
