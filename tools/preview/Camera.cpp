/*
 * Plays a take in the director's running scene and turns chosen moments of it into captioned
 * bitmaps. `film` settles the area first, which may mean playing the whole take once just to
 * measure it, and then plays it again to draw. Both passes go through `play`, which fixes chance
 * and rebuilds the scene each time, so that what was measured is what gets drawn. The running
 * scene is shared state: whatever it held is removed.
 */
#include "tools/preview/Camera.h"

#include <cstring>

#include "engine/armature/Bone.h"
#include "engine/core/Chance.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Layer.h"

namespace preview {
namespace {

using namespace engine;

// The longest step of time; `play` shortens the last one before each frame.
constexpr float kStep = 1.f / 60;
constexpr float kMargin = 8;
// A take is cut off here, however far its pieces fly or lie.
constexpr Size kLargestArea{2100, 2100};
constexpr Rect kEverywhere{{-1e6, -1e6}, {2e6, 2e6}};
constexpr Color kBoxColor{0, 90, 255};
constexpr Color kPivotColor{255, 0, 60};

// Calls `look` at each of the take's frames, with its node and the time.
void play(const Take& take, const Camera& camera, const std::function<void(Node&, float)>& look) {
  // Set anew for every play, so that the measuring and the filming meet the same chances. The
  // scene is emptied next because the pass before leaves its nodes in it.
  fixChance(1);
  Scene& scene = *director().runningScene();
  scene.removeAllChildren();
  for (const Take& background : camera.backgrounds) scene.addChild(background.start());
  const Ref<Node> node = take.start();
  scene.addChild(node);

  // A loop's end looks like its start, so its frames keep clear of both.
  const int frames = take.length > 0 ? camera.frames : 1;
  float time = 0;
  for (int frame = 0; frame < frames; ++frame) {
    // With 7 frames a loop is seen at 0.5/7, 1.5/7 and so on to 6.5/7, and any other take at 0,
    // 1/6 and so on to 1. A single frame of a take that does not loop shows its end, which also
    // avoids dividing by zero.
    const float fraction = take.loops ? (frame + 0.5f) / frames : frames == 1 ? 1 : frame / (frames - 1.f);
    const float due = take.length * fraction;
    while (time < due) {
      director().step(std::min(kStep, due - time));
      // Setting the time to `due` itself leaves no rounding remainder to step through. From 0 to
      // 0.04 s the steps are 1/60, 1/60 and about 0.0067.
      time = std::min(time + kStep, due);
    }
    look(*node, time);
  }
}

Rect areaOf(const Take& take, const Camera& camera) {
  if (camera.crop) return *camera.crop;
  if (take.fillsScreen || !camera.backgrounds.empty()) return director().view().visibleRect();

  // Stays empty until the first corner, so that the origin is not counted as covered.
  std::optional<Rect> covered;
  DrawList list;
  play(take, camera, [&](Node& node, float) {
    list.reset(kEverywhere);
    node.visit(list, {});
    list.finish();
    for (const Quad& quad : list.quads()) {
      for (const Vertex& corner : quad)
        covered = covered.value_or(Rect{corner.position}).united({corner.position});
    }
  });
  const Rect ink = covered.value_or(Rect());
  const Rect padded =
      Rect::around(ink.centre(), {ink.size.width + 2 * kMargin, ink.size.height + 2 * kMargin});
  // Ink 100 wide becomes 116 with its margins; ink 3000 wide is cut to 2100 about the same centre.
  return padded.intersected(Rect::around(ink.centre(), kLargestArea));
}

// Outlines what can be touched, and marks the pivots of bones.
void addBoxes(DrawList& list, const Node& node, float pixel) {
  const auto* bone = dynamic_cast<const Bone*>(&node);
  // Returning here leaves out the children as well.
  if (!node.isVisible() || (bone && !bone->isInMovement())) return;
  const Transform toWorld = node.worldTransform();
  const auto [width, height] = node.contentSize();
  if (width > 0 && height > 0) {
    // The four strips lie inside the node's box and are given in its own units, so a scaled node
    // has scaled lines too.
    for (const Rect& edge : {Rect{{0, 0}, {width, pixel}}, Rect{{0, height - pixel}, {width, pixel}},
                             Rect{{0, 0}, {pixel, height}}, Rect{{width - pixel, 0}, {pixel, height}}}) {
      list.addQuad(nullptr, toWorld, edge, {}, kBoxColor);
    }
  }
  for (const Ref<Node>& child : node.children()) addBoxes(list, *child, pixel);
  // Added after the children, to lie over them. The offset is already in world units, so no
  // transform is given and the mark keeps its size on a scaled bone.
  if (bone) list.addQuad(nullptr, {}, Rect::around(toWorld.offset, Size{5, 5} * pixel), {}, kPivotColor);
}

// Copies all rows at once, which needs both sides to hold them without gaps and with the bytes of
// a pixel in the same order.
bake::Bitmap bitmapOf(const Image& image) {
  bake::Bitmap bitmap(image.width, image.height);
  std::memcpy(bitmap.pixel(0, 0), image.pixels.data(), image.pixels.size() * sizeof(Color));
  return bitmap;
}

}  // namespace

std::vector<ContactSheet::Cell> Camera::film(const Take& take) const {
  const Rect area = areaOf(take, *this);
  const float room =
      static_cast<float>(ContactSheet::kPageSide - ContactSheet::kGap) / (take.length > 0 ? frames : 1);
  // For 7 frames `room` is 1894 / 7, about 270.6, so a picture may be 263.6 wide. The extra 1
  // absorbs the rounding to whole pixels, which could otherwise push the last picture into a new
  // row. The default never enlarges.
  const float zoom = scale.value_or(std::min(1.f, (room - ContactSheet::kGap - 1) / area.size.width));
  const auto pixels = [zoom](float points) {
    return std::max(1, static_cast<int>(std::lround(points * zoom)));
  };
  const Ref<Texture> target = renderBackend().createTarget(pixels(area.size.width), pixels(area.size.height));
  if (!target) throw std::runtime_error(take.name + ": is too large at this scale");

  std::vector<ContactSheet::Cell> cells;
  DrawList list;
  play(take, *this, [&](Node& node, float time) {
    list.reset(area);
    director().runningScene()->visit(list, {});
    // Drawn after the scene, so the boxes lie on top, and for the take's node alone, not the
    // backgrounds. 1 / zoom points make one pixel of the picture.
    if (showsBoxes) addBoxes(list, node, 1 / zoom);
    list.finish();
    renderBackend().drawInto(*target, list, backdrop);
    // The target is reused for every frame, so it must be read back before the next one is drawn.
    cells.push_back(
        {take.length > 0 ? formatText("%.2f s", time) : "", bitmapOf(renderBackend().read(*target))});
  });
  return cells;
}

}  // namespace preview
