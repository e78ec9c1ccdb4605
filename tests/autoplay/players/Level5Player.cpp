/*
 * Plays the cake level up to the photo, with a card to draw and toys to place on the way. The
 * level is looked at from the top down: overlays, open choosers, sparkles, and only then the first
 * tool without a star. How far the card and the toys have come is not stored here but read from
 * timesMade, so the names of those moves must differ from each other and stay the same between
 * calls.
 */
#include <cmath>
#include <numbers>

#include "Classes/levels/Level5.h"
#include "Classes/levels/drawing/SecondSignatureLayer.h"
#include "Classes/levels/overlays/ScreenShotDoneLayer.h"
#include "Classes/levels/pickers/CakeSelectUILayer.h"
#include "Classes/utils/AdapterScreen.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/autoplay/Players.h"

namespace {

// ---- The card: a rainbow over a meadow, with a sun and a heart

enum class Crayon { Red = 0, Green = 1, Sky = 4, Yellow = 5, Purple = 6, Pink = 7 };

// One line drawn without lifting the crayon. The name is part of both the taking and the drawing
// move, so no two strokes may share it.
struct Stroke {
  std::string name;
  Crayon crayon;
  std::vector<Vec2> points;  // from the middle of the paper
};

// `shape` gets an angle, from 0 to so many turns.
template <class Shape>
std::vector<Vec2> trace(Vec2 centre, float turns, Shape shape) {
  constexpr int kPointsInATurn = 40;
  std::vector<Vec2> points;
  // The end point is included: half a turn gives 21 points, from 0 to pi, and a whole turn gives
  // 41.
  for (int point = 0; point <= static_cast<int>(turns * kPointsInATurn); ++point) {
    points.push_back(centre +
                     shape(static_cast<float>(point) * 2 * std::numbers::pi_v<float> / kPointsInATurn));
  }
  return points;
}

Vec2 around(float angle) {
  return {std::cos(angle), std::sin(angle)};
}

// Half a circle, from the right over the top to the left. The arches share their centre and their
// radii fall by 18, from 160 to 106, so they nest with even gaps.
std::vector<Vec2> arch(float radius) {
  return trace({-10, -90}, 0.5f, [radius](float angle) { return around(angle) * radius; });
}

// Strokes are drawn in this order. The sun is a spiral: its radius grows by 1.5 a radian, so four
// turns end about 38 from its middle.
const std::vector<Stroke> kPicture = {
    {"the red arch", Crayon::Red, arch(160)},
    {"the yellow arch", Crayon::Yellow, arch(142)},
    {"the sun", Crayon::Yellow,
     trace({165, 85}, 4, [](float angle) { return around(angle) * angle * 1.5f; })},
    {"the grass", Crayon::Green,
     trace({-205, -112}, 9,
           [](float angle) {
             // Nine turns make nine waves. The angle ends near 56.5, and times 7.2 that is about
             // 407 across, so the grass runs from x = -205 to about 202.
             return Vec2{angle * 7.2f, 9 * std::sin(angle)};
           })},
    {"the blue arch", Crayon::Sky, arch(124)},
    {"the cloud", Crayon::Sky,
     trace({-160, 90}, 1,
           [](float angle) {
             // The absolute sine peaks eight times in a turn, which gives the rim eight bumps of
             // up to a quarter of its radius before it is flattened to 42 by 24.
             const Vec2 rim = around(angle) * (1 + 0.25f * std::abs(std::sin(angle * 4)));
             return Vec2{rim.x * 42, rim.y * 24};
           })},
    {"the purple arch", Crayon::Purple, arch(106)},
    {"the heart", Crayon::Pink,
     trace({-10, -42}, 1,
           [](float angle) {
             // The cubed sine keeps x small near the middle line, which shapes the notch and the
             // tip. Angle 0 is the notch, at 6 * 2.6 = 15.6 above the centre, and half a turn is
             // the tip, at 41.6 below it.
             const float side = std::sin(angle);
             return Vec2{16 * side * side * side,
                         13 * std::cos(angle) - 5 * std::cos(2 * angle) - 2 * std::cos(3 * angle)} *
                    2.6f;
           })},
};

Move takeCrayon(ScrollView& palette, const Stroke& stroke) {
  if (palette.isScrolling()) return std::nullopt;
  const Node* crayon = palette.content().childTagged(static_cast<int>(stroke.crayon));
  const Rect window = boxOf(palette);
  if (window.contains(centreOf(*crayon))) return tapOn("take the crayon for " + stroke.name, crayon);
  // Half the way is pulled each time: a crayon 300 to the right of the middle gives a pull of
  // -150. Later calls pull again until its centre is inside the window.
  const Vec2 pull{(window.centre().x - centreOf(*crayon).x) / 2, 0};
  return dragThrough("scroll the crayons", {window.centre(), window.centre() + pull});
}

Move drawCard(SecondSignatureLayer& panel) {
  for (const Stroke& stroke : kPicture) {
    // A stroke needs two moves, the crayon and then the line. Finished strokes are passed over by
    // name, and the first unfinished one decides the move.
    if (timesMade("draw " + stroke.name) > 0) continue;
    if (timesMade("take the crayon for " + stroke.name) == 0)
      return takeCrayon(*topmost<ScrollView>(panel), stroke);
    std::vector<Vec2> points = stroke.points;
    // The paper's middle is looked up when the stroke is drawn, and a copy is shifted, as kPicture
    // holds points relative to it.
    for (Vec2& point : points) point += centreOf(*panel.find("draw_container"));
    return Gesture{.name = "draw " + stroke.name}.addStroke(points);
  }
  return tapButton("put the card up", panel, "btn_close");
}

// ---- The pickers

struct Toy {
  int number;
  Vec2 place;  // from the middle of the screen
};

// The toy with place zero stays in the middle, where it lands. It comes last, so no later toy
// lands on top of it.
constexpr Toy kToys[] = {{2, {-215, -375}}, {6, {-125, 0}}, {1, {0, 0}}};

// Each toy lands in the middle, and is carried off before the next is taken.
Move placeToys(Level5& level, ChooseItemLayer& chooser) {
  for (const Toy& toy : kToys) {
    if (timesMade(formatText("choose icon4_figure_%d", toy.number)) == 0)
      return chooseFrom(chooser, toy.number);
    const std::string carry = formatText("carry figure %d", toy.number);
    if (timesMade(carry) > 0 || toy.place == Vec2() || level.getFigures().empty()) continue;
    // The toy chosen last is taken to be the last figure. Until it is visible the empty move
    // waits, and the next toy isn't chosen.
    const Node& figure = *level.getFigures().back();
    return figure.isVisible() ? dragThrough(carry, {centreOf(figure), screenCentre() + toy.place}) : Move();
  }
  // With all the toys dealt with, the chooser may still be open, so the first number is given
  // again.
  return chooseFrom(chooser, kToys[0].number);
}

bool isEmpty(Level5& level, const std::string& plate) {
  return level.getModelArmature()->bone(plate)->displayIndex() == 0;
}

Move pick(Level5& level, ChooseItemLayer& chooser) {
  if (chooser.name() == "figure") return placeToys(level, chooser);
  if (chooser.name() == "poster") return chooseFrom(chooser, 5);
  // Cake 2 is chosen until the move that keeps it has been made, and cake 7 from then on.
  return chooseFrom(chooser, timesMade("keep cake_s_2") == 0 ? 2 : 7);
}

// ---- The level

Move useTool(Level5& level, const SpaTool& tool) {
  if (tool.getOnlyRepondTouchBegan()) return tapTool(tool);
  if (tool.name() != "cake_small") return carryTool(tool);
  // Display index 0 counts as an empty plate. The first plate is filled first, and once it shows
  // something the cake goes to the second.
  return carryTool(tool, isEmpty(level, "cake_small_1") ? "cake_small_1" : "cake_small_2");
}

Move decorate(Level5& level) {
  if (topmost<ScreenShotDoneLayer>(level)) return std::nullopt;
  if (auto* picker = topmost<CakeSelectUILayer>(level))
    return tapButton("choose the big cake", *picker, "cake_1");
  if (auto* panel = topmost<SecondSignatureLayer>(level)) return drawCard(*panel);
  for (const Ref<ChooseItemLayer>& chooser : level.getChoosers()) {
    if (chooser->isOpen()) return pick(level, *chooser);
  }
  // A star comes a moment after its step, and the sparkles last as long.
  if (topmost<ParticleSystem>(level)) return std::nullopt;
  for (const Ref<SpaTool>& tool : level.getLevelTools()) {
    // A star marks a finished tool, so the camera below is reached only when every tool has one.
    if (!Level5::hasStar(*tool)) return useTool(level, *tool);
  }
  return level.isPhotoTaken() ? Move() : tapButton("take the photo", level, "btn_camera");
}

const LevelPlayer player(5, decorate);

}  // namespace
