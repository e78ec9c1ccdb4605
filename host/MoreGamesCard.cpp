/*
 * Shows a card over a darkened scene and takes it away again at a tap or a key. The end of the
 * opening animation sets a flag, closing uses it up, and the layer removes itself once its fade is
 * over.
 */
#include "host/MoreGamesCard.h"

#include <limits>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kOverEverything = std::numeric_limits<int>::max();
constexpr int kBeforeEveryone = std::numeric_limits<int>::min();
constexpr Color kDusk{58, 32, 40, 0};
constexpr int kDuskOpacity = 160;
constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.2f;

}  // namespace

void MoreGamesCard::show() {
  Scene* scene = director().runningScene();
  if (scene && !scene->childNamed(kName)) scene->addChild(make<MoreGamesCard>(), kOverEverything);
}

bool MoreGamesCard::init() {
  const Ref<Sprite> card = Sprite::create("host/more_games_card.png");
  if (!card) return false;
  card_ = card.get();
  card->setPosition(contentSize().centre());
  card->setScale(0);
  // The second half of a double tap on the button must not close the card unseen.
  card->run(sequence(scaleTo(kOpenSeconds, 1, Ease::BackOut), call([this] { closable_ = true; })));
  addChild(card);

  // show() looks for this name to keep a second card out of the scene.
  setName(kName);
  setFill(kDusk);
  run(fadeTo(kOpenSeconds, kDuskOpacity));
  listen(TouchListener{.onBegan = [](const Touch&) { return true; },
                       .onEnded = [this](const Touch&) { close(); }});
  backKey_ =
      input().listen(KeyListener{.onReleased = [this](Key) { close(); }, .swallows = true}, kBeforeEveryone);
  return true;
}

void MoreGamesCard::onExit() {
  // The key listener captures `this`, so it must be gone before the layer is.
  backKey_.remove();
}

void MoreGamesCard::close() {
  // Clearing the flag as it is read lets only the first of several taps start the closing
  // animations.
  if (!std::exchange(closable_, false)) return;
  card_->run(scaleTo(kCloseSeconds, 0, Ease::BackIn));
  run(sequence(fadeOut(kCloseSeconds), removeSelf()));
}
