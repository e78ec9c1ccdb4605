// The actions that take a set time.
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// `begin(node)` looks at the node when the action starts, and gives the function that poses it for each
// eased fraction of the way.
template <class Begin>
class Tween final : public Motion {
 public:
  Tween(float seconds, Ease ease, Begin begin) : seconds_(seconds), ease_(ease), begin_(std::move(begin)) {}

  void start(Node& node) override {
    // Starting resets the time and replaces the pose, so an action can be run again from wherever
    // the node is then.
    elapsed_ = 0;
    pose_.emplace(begin_(node));
  }

  float advance(ActionRun& run, float seconds) override {
    elapsed_ += seconds;
    // A tween of no length ends here on its first step, before the division by `seconds_`.
    const bool ended = elapsed_ + kTimeTolerance >= seconds_;
    (*pose_)(*run.node, ended ? 1 : eased(ease_, static_cast<float>(elapsed_ / seconds_)));
    if (!ended) return kGoingOn;
    // The time left over from the step: 0.3 seconds into a tween with 0.1 to go returns 0.2.
    return std::max(static_cast<float>(elapsed_ - seconds_), 0.f);
  }

 private:
  float seconds_;
  Ease ease_;
  double elapsed_ = 0;
  Begin begin_;
  // Empty until `start`, which must come before `advance`.
  std::optional<std::invoke_result_t<Begin, Node&>> pose_;
};

template <class Begin>
Action tween(float seconds, Ease ease, Begin begin) {
  return std::make_unique<Tween<Begin>>(seconds, ease, std::move(begin));
}

// Adds to the position only what has changed since the last call, so other actions can move the
// node at the same time. `gone` belongs to one run, as each start makes a new function.
auto travel(Vec2 offset, float height = 0, int jumps = 0) {
  return [=, gone = Vec2()](Node& node, float fraction) mutable {
    Vec2 now = offset * fraction;
    if (jumps != 0) {
      // With 2 jumps, a fraction of 0.25 gives an arc of 0.5, the top of the first jump, where 4 *
      // 0.5 * 0.5 yields the full height. At 1 the arc is 0, so the node lands on the offset.
      const float arc = fraction * jumps - std::floor(fraction * jumps);
      now.y += 4 * height * arc * (1 - arc);
    }
    node.setPosition(node.position() + (now - gone));
    gone = now;
  };
}

auto grow(Vec2 from, Vec2 to) {
  // The last step sets `to` itself, so the end does not hang on the rounding in `mix`.
  return [=](Node& node, float fraction) { node.setScale(fraction == 1 ? to : mix(from, to, fraction)); };
}

auto turn(float from, float by) {
  return [=](Node& node, float fraction) { node.setRotation(from + by * fraction); };
}

}  // namespace

Action moveBy(float seconds, Vec2 offset, Ease ease) {
  return tween(seconds, ease, [=](Node&) { return travel(offset); });
}

Action moveTo(float seconds, Vec2 position, Ease ease) {
  return tween(seconds, ease, [=](Node& node) { return travel(position - node.position()); });
}

// `place` is asked when the action starts, not when it is made, and not again during the run.
Action moveToPlace(float seconds, Callback<Vec2()> place, Ease ease) {
  return tween(seconds, ease,
               [place = std::move(place)](Node& node) { return travel(place() - node.position()); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return tween(seconds, Ease::Linear, [=](Node&) { return travel(offset, height, jumps); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return tween(seconds, Ease::Linear,
               [=](Node& node) { return travel(position - node.position(), height, jumps); });
}

Action scaleTo(float seconds, float scale, Ease ease) {
  return scaleTo(seconds, {scale, scale}, ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
  return tween(seconds, ease, [=](Node& node) { return grow(node.scale(), scale); });
}

Action scaleBy(float seconds, float factor, Ease ease) {
  return scaleBy(seconds, {factor, factor}, ease);
}

Action scaleBy(float seconds, Vec2 factor, Ease ease) {
  return tween(seconds, ease, [=](Node& node) { return grow(node.scale(), node.scale() * factor); });
}

Action rotateTo(float seconds, float degrees, Ease ease) {
  return tween(seconds, ease, [=](Node& node) {
    // The shorter way round. From 350 to 10 the remainder of -340 is 20, so the turn runs from -10
    // to 10 and the node ends at the angle asked for, not at 370.
    const float by = std::remainder(degrees - node.rotation(), 360.f);
    return turn(degrees - by, by);
  });
}

Action rotateBy(float seconds, float degrees, Ease ease) {
  // Takes no shorter way: 720 is two full turns.
  return tween(seconds, ease, [=](Node& node) { return turn(node.rotation(), degrees); });
}

Action fadeTo(float seconds, int opacity, Ease ease) {
  return tween(seconds, ease, [=](Node& start) {
    return [from = start.opacity(), opacity](Node& node, float fraction) {
      // Rounds to the nearest step, where a plain cast would cut 127.5 down to 127.
      node.setOpacity(static_cast<int>(std::lround(mix<float>(from, opacity, fraction))));
    };
  });
}

Action fadeIn(float seconds, Ease ease) {
  return fadeTo(seconds, kOpaque, ease);
}

Action fadeOut(float seconds, Ease ease) {
  return fadeTo(seconds, 0, ease);
}

Action delay(float seconds) {
  // Poses nothing, and only uses up its time.
  return tween(seconds, Ease::Linear, [](Node&) { return [](Node&, float) {}; });
}

Action animate(FrameAnimation animation) {
  // Negative loops count as none. With no loops or no frames the action has no length and ends on
  // its first step.
  const int count = static_cast<int>(animation.frames.size()) * std::max(animation.loops, 0);
  return tween(
      count * animation.secondsPerFrame, Ease::Linear, [count, frames = std::move(animation.frames)](Node&) {
        // The reference points into the `begin_` of the same tween, which lives as long as the
        // pose that uses it.
        return [count, &frames](Node& node, float fraction) {
          auto* sprite = dynamic_cast<Sprite*>(&node);
          if (!sprite || count == 0) return;
          // With 3 frames and 2 loops, a fraction of 0.7 is step 4, which shows frame 1. At a
          // fraction of 1 the step would be 6, so it is held at 5, the last frame.
          sprite->setFrame(frames[std::min(static_cast<int>(fraction * count), count - 1) % frames.size()]);
        };
      });
}

}  // namespace engine
