/*
 * Feeds hand-made SDL events to the translator and checks which touches, back keys and changes of
 * state come out in the engine. The fixture is also the application, so going to the background
 * and coming back land in the same record as the touches. Window pixels count down from the top
 * left, engine points up from the bottom left of the frame: at half size, pixel (250, 20) becomes
 * x (250 - 240) * 2 = 20 and y 960 - 20 * 2 = 920. Two-finger moves are recorded apart, as the
 * distance between the fingers.
 */
#include "host/EventTranslator.h"

#include "host/Letterbox.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A 640 by 960 frame at half size, between bars 240 wide.
class Events : public EngineTest, public Application {
 protected:
  Events() {
    // Launched first, so that the scene the listeners join exists and this object receives the
    // calls below.
    director().launch(*this);
    const auto note = [this](const char* what) {
      // The result true makes this fit for the start of a touch, where it accepts the touch.
      return [this, what](const Touch& touch) {
        heard.push_back(formatText("%s %.0f,%.0f", what, touch.location.x, touch.location.y));
        return true;
      };
    };
    scene().listen(TouchListener{note("down"), note("move"), note("up"), note("cancel"), false});
    scene().listen(KeyListener{[this](Key) { heard.emplace_back("back"); }});
    scene().listen(MultiTouchListener{.onMoved = [this](std::span<const Touch> touches) {
      // Moves of a single touch are skipped, so gaps holds pinches only.
      if (touches.size() == 2) gaps.push_back(distance(touches[0].location, touches[1].location));
    }});
  }

  bool launch() override { return true; }
  void enterBackground() override { heard.emplace_back("background"); }
  void enterForeground() override { heard.emplace_back("foreground"); }

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The translator goes first, so that the touches it makes over time are there for the
      // engine's step.
      translator.advance(kFrame);
      step();
    }
  }

  void send(const SDL_Event& event) {
    translator.handle(event);
    frames(1);
  }

  // Mind the names: "which" is the button here, while SDL's field of that name holds the mouse and
  // takes the last argument.
  void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    send({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}});
  }
  void motion(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
  void wheel(float notches) {
    send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches, .mouseX = 400, .mouseY = 240}});
  }
  // SDL gives finger positions as fractions of the window, so 0.5, 0.5 is (400, 240).
  void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    send({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = y}});
  }
  void key(SDL_Keycode code, Uint16 modifiers = 0, Uint8 repeat = 0) {
    send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code, .mod = modifiers}}});
  }
  void window(Uint8 what, int width = 0, int height = 0) {
    send({.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = width, .data2 = height}});
  }

  EventTranslator translator{{800, 480}};
  std::vector<std::string> heard;
  std::vector<float> gaps;
};

TEST(Letterbox, KeepsTheFrameBetweenThreeByFourAndNineByTwentyOne) {
  // The first three fit as they are. 1920 by 1080 is too wide and is cut to 1080 * 3 / 4 = 810;
  // 300 by 2000 is too tall and is cut to 300 * 21 / 9 = 700.
  const std::pair<Size, Size> cases[] = {{{640, 960}, {640, 960}},
                                         {{768, 1024}, {768, 1024}},
                                         {{540, 1260}, {540, 1260}},
                                         {{1920, 1080}, {810, 1080}},
                                         {{300, 2000}, {300, 700}}};
  for (const auto& [window, frame] : cases) EXPECT_EQ(frameSizeFor(window), frame) << window.width;
}

TEST_F(Events, TheLeftButtonIsAFingerThatStaysOnTheFrame) {
  motion(300, 100);
  button(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONDOWN, 100, 100);  // on a bar
  // A press that began on a bar stays ignored even when the mouse is dragged onto the frame.
  motion(300, 100);
  button(SDL_MOUSEBUTTONUP, 300, 100);
  EXPECT_THAT(heard, IsEmpty());

  button(SDL_MOUSEBUTTONDOWN, 250, 20);
  motion(400, 240);
  // Released outside the frame, the touch ends at its nearest corner, the lower right.
  button(SDL_MOUSEBUTTONUP, 900, 500);
  EXPECT_THAT(heard, ElementsAre("down 20,920", "move 320,480", "up 640,0"));
}

TEST_F(Events, TouchesLandWhereTheyLookAfterAResize) {
  window(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 2120);  // twice the size, between bars 100 high
  // The scale is now 2, so x is 200 / 2 = 100 and y is 960 - (300 - 100) / 2 = 860.
  button(SDL_MOUSEBUTTONDOWN, 200, 300);
  EXPECT_THAT(heard, ElementsAre("down 100,860"));
}

TEST_F(Events, RealFingersAreKeptApartAndMakeNoSecondTouch) {
  finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  // SDL can invent mouse events from fingers and fingers from the mouse. This event and the next
  // carry the ids that mark them as such, and both must be dropped.
  button(SDL_MOUSEBUTTONDOWN, 400, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  // The lower 32 bits of this id equal those of finger 1, so cutting ids short would merge the
  // two.
  finger(SDL_FINGERDOWN, (1LL << 32) + 1, 0.4f, 0.25f);
  finger(SDL_FINGERMOTION, 1, 0.6f, 0.5f);
  finger(SDL_FINGERUP, (1LL << 32) + 1, 0.4f, 0.25f);
  finger(SDL_FINGERUP, 1, 0.6f, 0.5f);
  EXPECT_THAT(heard, ElementsAre("down 320,480", "down 160,720", "move 480,480", "up 160,720", "up 480,480"));
}

TEST_F(Events, TheWheelPinchesAndClicksNothing) {
  wheel(-1);
  frames(60);
  ASSERT_GE(gaps.size(), 2u);
  // The gap may only shrink on the way, by more than 20 points in all.
  EXPECT_TRUE(std::ranges::is_sorted(gaps, std::greater()));
  EXPECT_LT(gaps.back(), gaps.front() - 20);
  // Both made-up fingers end in a cancel, because an ordinary release could click whatever lies
  // under them.
  EXPECT_THAT(heard, testing::Contains(testing::StartsWith("cancel")).Times(2));

  gaps.clear();
  wheel(1);
  frames(60);
  EXPECT_GT(gaps.back(), gaps.front() + 20);
}

TEST_F(Events, ControlWithADragTowardsTheMiddlePinches) {
  key(SDLK_LCTRL, KMOD_LCTRL);
  button(SDL_MOUSEBUTTONDOWN, 400, 100);
  motion(400, 110);
  motion(400, 130);
  button(SDL_MOUSEBUTTONUP, 400, 130);
  // From 110 to 130 the mouse moves 20 pixels, or 40 points. The gap shrinks by 80, twice that, as
  // both fingers close in.
  EXPECT_THAT(gaps, ElementsAre(testing::FloatNear(160, 0.1f), testing::FloatNear(80, 0.1f)));
  EXPECT_THAT(heard, testing::Contains(testing::StartsWith("cancel")).Times(2));
}

TEST_F(Events, EscapeIsTheBackKeyAndDoesNotRepeat) {
  key(SDLK_a);
  key(SDLK_ESCAPE);
  key(SDLK_ESCAPE, 0, 1);
  EXPECT_THAT(heard, ElementsAre("back"));
}

TEST_F(Events, LosingFocusOnlyCancelsAndMinimisingIsBackground) {
  button(SDL_MOUSEBUTTONDOWN, 400, 240);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  motion(420, 240);
  // Restored without having been minimised, so no return to the foreground may be reported. The
  // motion before it is no touch either, as the loss of focus ended the press.
  window(SDL_WINDOWEVENT_RESTORED);  // from maximised
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down 320,480", "cancel 320,480"));

  window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(translator.isMinimised());
  window(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(translator.isMinimised());
  EXPECT_THAT(heard, ElementsAre("background", "foreground"));
}

}  // namespace
