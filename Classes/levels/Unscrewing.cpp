/*
 * Swaps the nail's display for an armature, lays a screwdriver over it, and holds both still until
 * the prompt reports a swipe.
 */
#include "Classes/levels/Unscrewing.h"

#include "Classes/utils/MovementEnd.h"
#include "engine/audio/Audio.h"

void Unscrewing::begin(SpaTool& tool, Bone& nail, Node& parent, SwipePrompt& prompt,
                       Callback<void(const std::string& movement)> onNailMoved) const {
  const Ref<Armature> turningNail = Armature::create(nailArmature);
  const Ref<Armature> screwdriver = Armature::create("Tools");
  // Checked before anything is changed, so a failed load leaves the tool and the nail as they
  // were.
  if (!turningNail || !screwdriver) return;
  tool.setEnable(false);
  tool.removeBoneRect(nail.name());

  turningNail->playAndStop(nailMovement);
  turningNail->onMovementEvent = onComplete(std::move(onNailMoved));
  nail.setDisplay(nailDisplay, turningNail);
  nail.setDisplayIndex(nailDisplay);

  const Vec2 head = nail.toWorld({});
  screwdriver->playAndStop(screwdriverMovement);
  // Captured by plain reference, because a Ref would make the picture own itself through its own
  // callback.
  screwdriver->whenComplete([&picture = *screwdriver] { picture.removeFromParent(); });
  screwdriver->setPosition(parent.toLocal(head) + screwdriverOffset);
  parent.addChild(screwdriver, screwdriverZ);
  if (!prompt.parent()) parent.addChild(refTo(prompt), screwdriverZ);

  prompt.showHint(head);
  prompt.await([turningNail, screwdriver] {
    audio().playEffect("sounds/0007/screw.mp3");
    // Replays from the start the movement that each was stopped in above.
    for (const Ref<Armature>& waiting : {turningNail, screwdriver}) waiting->play(waiting->movementIndex());
  });
}
