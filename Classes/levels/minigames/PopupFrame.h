// All that the mini-game popups do alike: the dimming mask, the main armature with its close bone, opening,
// hiding, dismissal, tools and done effects. A popup derives from it through MiniGamePopup.h.
//
// The popup only *looks* small while it scales in and out. Its nodes stay where they are when it is open, so
// a place or a target that is measured at such a moment, or while it is hidden, is right.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "Classes/levels/SwipePrompt.h"
#include "Classes/levels/ToolSlot.h"
#include "Classes/levels/minigames/SecondLevelBaseLayer.h"
#include "Classes/widgets/QVArmature.h"
#include "engine/scene/ParticleSystem.h"

struct PopupOptions {
  std::string armature;
  std::variant<std::string, int> firstMovement = "Default";  // by name or by index
  bool keepsPlaying = false;  // the first movement runs, instead of waiting in its first pose
  bool inContentNode = true;  // else the armature is the popup's own child, under the content node
  int armatureZ = 5;          // in the content node
  bool scalesInAtFirst = true;
  bool listensWhileOpening = false;
  bool listensWhileHiding = false;  // it hears touches until it has scaled out
  bool maskFadesBackIn = false;
  bool pausesWhileHidden = false;         // the main armature's animation
  bool takesTouchesWhenComplete = false;  // its close bone and its own touches work on after the game is won
  bool closingTouchPlaysOn = false;       // a touch on the close bone is also offered to the game
  bool toolsAnswerWhileScaling = false;  // its tools can be picked up also while it scales in and out to hide
  // A step inside another popup: no mask, no scaling in, and no touch but on its close bone is claimed.
  bool embedded = false;
  std::string doneParticles = "particles/starBlast.plist";  // of `playToolDoneEffectAt`
  std::string logsExitAs;
  bool logsDismissal = false;
  bool logsMovementOnShow = false;
};

// How `addTools` sets tools out.
struct ToolEntrance {
  std::string looks;  // the armature of tools that have no frame; by default the popup's own
  int z = 100;        // in the content node
  bool growsIn = true;
  float stagger = 0.2f;  // from one tool's entrance to the next
  float firstDelay = 0;
};

class PopupFrame : public SecondLevelBaseLayer {
 public:
  Callback<void()> spareCallback;
  // At the end of each scale-out. True comes only once.
  Callback<void(bool completed)> closedCallback;

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // It opens as soon as it is on stage.
  void showInNode(Node& parent, int z);
  // Opens it again where the player left it, also if it is still hiding.
  void show();
  // It stays in its parent with all its progress. Fingers on it are cancelled, and it hears no more; with
  // `toolsAnswerWhileScaling` that comes only once it has scaled out.
  void hide();
  // Hides it, or once it is completed scales it out and removes it.
  void disMiss();

  // Scaled in and listening.
  bool isOpen() const { return state == State::Open; }
  // Anything of it is on the screen.
  bool isShowing() const { return state != State::Built && state != State::Hidden; }
  bool isCompleted() const { return completed; }
  Armature* getMainArmature() const { return mainArmature.get(); }
  Bone* getCloseBone() const { return closeBone; }
  bool isWaitingForSwipe() const { return swipePrompt->isWaiting(); }
  // In the order in which they were added.
  const std::vector<Ref<SpaTool>>& getTools() const { return tools; }

  // The popup's own burst, of which there is one at a time.
  virtual void playToolDoneEffectAt(Vec2 worldPoint);
  void playToolDoneEffectOnBone(const std::string& boneName, Armature& armature, Vec2 fraction = kMiddle);

 protected:
  explicit PopupFrame(PopupOptions options);

  // ---- What a popup fills in

  // Builds what it shows besides `mainArmature`, which is in place.
  virtual void initUI() {}
  // The first step of the game. Runs once, when the popup has first scaled in.
  virtual void startGame() {}
  // When it has scaled in again, and when it starts to scale out.
  virtual void onReopened() {}
  virtual void onClosing() {}

  // Touches that are neither a tool's nor on the close bone. Answer true to follow that finger to its end,
  // which also comes when it is cancelled or the popup hides. Meanwhile no other finger is offered.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}

  // The swipe that `startGestureRecognize` waits for has come, and the hint is gone.
  virtual void gestureCallBack() { mainArmature->resumeAnimation(); }

  // While this is false, a touch on the close bone is a touch like any other.
  virtual bool canClose() const { return true; }
  virtual void onCloseTouched() { disMiss(); }

  // The pick-up sound and the hint arrows; the release takes the arrows away.
  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;

  // ---- What a popup uses

  // Each tool rests on its `place` bone, aims at bones of `mainArmature`, calls this popup's handlers and
  // refuses a tap while it is disabled.
  void addTools(std::span<const ToolSlot> slots, const ToolEntrance& entrance = {});
  // Another instance of the popup's armature in the content node, resting in the first pose of that movement.
  Ref<QVArmature> addArmature(const std::string& movement, int z);
  // The tool of that name, which must have been added.
  SpaTool& toolNamed(std::string_view name) const { return requireTool(tools, name); }
  // A hand that circles about that point, or else about the bone "masca_bar", until it is taken away.
  void hintRotate(bool show, Vec2 worldPoint);
  void hintRotate(bool show);
  // Waits for one swipe in any direction, and only while the popup takes touches. Until then it takes every
  // touch, the close bone's among them, unless it lets them through.
  void startGestureRecognize(SwipePrompt::OtherTouches others = SwipePrompt::OtherTouches::Swallowed);
  // The sparkle that most popups end with, over the whole popup, or on its main armature for those that
  // scale the armature itself or show the box that it opens.
  void playCompletionEffect();
  void playCompletionEffectOnArmature();
  // False if it was completed before.
  bool markCompleted();

  Ref<Armature> mainArmature;
  Bone* closeBone = nullptr;
  std::vector<Ref<SpaTool>> tools;
  const Ref<SwipePrompt> swipePrompt = SwipePrompt::create();

 private:
  enum class State { Built, Opening, Open, Hiding, Hidden, Dismissing };

  void initTouchEvent();
  bool initMainArmature();
  void startAnimation();
  void scaleIn();
  void onScaledIn();
  void scaleOut(State next, float seconds, Callback<void()> done);
  void reportClosed();
  void enter(State next);
  // Its own touches wait until it has scaled in.
  bool waitsWhileOpening() const;
  // Whether its close bone and its game answer a touch just now.
  bool playsOwnTouches() const;

  bool claimTouch(const Touch& touch);
  bool isOnCloseBone(Vec2 location) const;

  void drawTree(DrawList& list, const Transform& toWorld, float opacity) override;

  const PopupOptions options;
  State state = State::Built;
  bool started = false;
  bool completed = false;
  bool reportedCompletion = false;
  std::optional<int> followedFinger;

  Ref<ColorLayer> maskLayer = ColorLayer::create(kClear);
  Ref<Node> zoom = Node::create();  // its scale is the one at which the popup is drawn
  Ref<ParticleSystem> effectParticle;
  ListenerHandle openingShield;
};
