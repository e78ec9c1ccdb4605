// Every action, as in `node.run(sequence(delay(0.5f), scaleTo(0.3f, 1, Ease::BackOut), call(done)))`.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

struct SpriteFrame;

// Moves add their step to where the node now is, so several can run at once.
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
// To where `place` says each time that it starts, so that a repeated way can follow a target that moves.
Action moveToPlace(float seconds, Callback<Vec2()> place, Ease ease = Ease::Linear);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);

Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
Action scaleBy(float seconds, float factor, Ease ease = Ease::Linear);
Action scaleBy(float seconds, Vec2 factor, Ease ease = Ease::Linear);

// `rotateTo` takes the shorter way round.
Action rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);

Action fadeTo(float seconds, int opacity, Ease ease = Ease::Linear);
Action fadeIn(float seconds, Ease ease = Ease::Linear);
Action fadeOut(float seconds, Ease ease = Ease::Linear);

// Pictures that a sprite shows one after another.
struct FrameAnimation {
  std::vector<Ref<SpriteFrame>> frames;
  float secondsPerFrame = 0;
  int loops = 1;
};
Action animate(FrameAnimation animation);

Action delay(float seconds);
Action call(Callback<void()> function);
// Calls that follow it at once in its sequence are still made.
Action removeSelf();

// Left-over time is carried into the next action.
Action sequence(std::vector<Action> actions);
// Ends with the longest of them.
Action together(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);

template <class... More>
std::vector<Action> actionList(More... actions) {
  std::vector<Action> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <class... More>
Action sequence(Action first, More... more) {
  return sequence(actionList(std::move(first), std::move(more)...));
}

template <class... More>
Action together(Action first, More... more) {
  return together(actionList(std::move(first), std::move(more)...));
}

}  // namespace engine
