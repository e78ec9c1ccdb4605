// The frame in which the eight levels are written: the tool board, popups and choosers, the count of finished
// steps, the score and the timing of the end. docs/levels.md shows how to use it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Classes/levels/CustomLevelLayer.h"
#include "Classes/levels/ToolSlot.h"
#include "Classes/levels/minigames/MiniGamePopup.h"
#include "Classes/levels/pickers/ChooseItemLayer.h"

// What a finished step does for the tool that comes next on the board.
enum class NextTool { LeftAlone, Enabled, EnabledAndPulsed };

struct LevelRules {
  struct Score {
    int fromSteps;
    int hearts;
  };

  int number = 1;
  int steps = 5;
  std::vector<Score> scores;  // rising
  NextTool nextTool = NextTool::LeftAlone;
  float effectDelay = 1;  // from the last step to the all-done particles,
  float finishDelay = 3;  // and to the heart box
};

struct ToolBoardStyle {
  std::string image = "levels/public/tool_box.png";
  std::string looks;  // the armature of tools that have no frame
  bool inUILayer = false;
  int z = 50;
  float secondToolY = 509;
  bool inOrder = true;  // only the first tool starts enabled
};

struct ChooserSlot {
  std::string name;
  std::string prefix;  // the items are the frames "<prefix>1.png" and on, tagged from 1
  int count = 5;
  int gap = 140;
  Callback<bool(Node& item)> onSelected;  // applies the item, and answers whether it is taken
  Callback<void(int tag)> onConfirmed;    // on closing, if one was taken
};

// When the tool board slides back in after a popup.
enum class BoardReturns { Always, IfLeftEarly, Never };

struct PopupWiring {
  Callback<void()> onDone;  // when the completed popup has scaled out
  BoardReturns boardReturns = BoardReturns::Always;
  int z = 110;
};

// A level's place for one kind of popup.
template <class Popup>
class PopupSlot {
 public:
  // The popup, open or hidden, from its first opening until it is dismissed.
  Ref<Popup> get() const { return popup.lock(); }
  bool isCompleted() const { return completed; }

 private:
  friend class LevelScript;

  WeakRef<Popup> popup;
  bool completed = false;
};

class LevelScript : public CustomLevelLayer {
 public:
  int getLevelScore() const override;
  int getLevelEvaluation() const override;
  bool isGameSuccess() const override { return finishCount == rules.steps; }

  int getFinishCount() const { return finishCount; }
  Armature* getModelArmature() const { return modelArmature.get(); }
  const std::vector<Ref<ChooseItemLayer>>& getChoosers() const { return choosers; }

  void hideBoneNode(SpaTool* tool, const std::string& boneName);

 protected:
  explicit LevelScript(LevelRules rules);

  // ---- Building

  bool initLevel(const std::string& uiFile, const std::string& background = {});
  // Up to five tools, top first, that aim at bones of `modelArmature`. They fly in when the tips close.
  bool initToolBoard(std::span<const ToolSlot> slots, const ToolBoardStyle& style = {});
  // The board's tool of that name, which must be there.
  SpaTool& toolNamed(std::string_view name) const { return requireTool(levelTools, name); }

  // The pick-up sound and the hint arrows; the release takes the arrows away.
  void onToolDown(SpaTool& tool, Vec2 point) override;
  void onToolUp(SpaTool& tool, Vec2 point) override;

  // ---- Choosers

  // It waits out of sight. Closing it brings the board back. Empty on failure.
  Ref<ChooseItemLayer> addChooser(const ChooserSlot& slot);
  // Slides it in and the board out, unless a chooser is open.
  void openChooser(ChooseItemLayer& chooser);

  // ---- Popups. Each opens the slot's popup where the player left it, or makes one, and answers whether it
  // did.

  // From its completion on it does not open again. `prepare` gets a new popup before it is shown.
  template <class Popup>
  bool openPopup(PopupSlot<Popup>& slot, PopupWiring wiring,
                 std::type_identity_t<Callback<void(Popup&)>> prepare = {}) {
    const Ref<Popup> popup = fillIfFree(slot);
    if (!popup) return reopen(slot);
    prepare(*popup);
    popup->gameCompleteCallback = [this, &slot] {
      slot.completed = true;
      dismissSoon(slot.popup, [&slot] { slot.popup.reset(); });
    };
    popup->closedCallback = [this, wiring](bool completed) { onPopupClosed(wiring, completed); };
    popup->showInNode(*this, wiring.z);
    return true;
  }

  // `onMade` gets the product at the moment of completion. Once that popup is dismissed, a new one can open.
  template <class Popup>
  bool openProductPopup(PopupSlot<Popup>& slot, Callback<void(const Ref<QVArmature>&)> onMade) {
    const Ref<Popup> popup = fillIfFree(slot);
    if (!popup) return reopen(slot);
    popup->gameCompleteCallback = [this, &slot, onMade](const Ref<QVArmature>& product) {
      slot.completed = true;
      onMade(product);
      dismissSoon(slot.popup, [&slot] { slot = {}; });
    };
    popup->showInNode(*uiLayer, PopupWiring{}.z);
    return true;
  }

  // ---- Steps. The first three answer whether they counted one; a tool counts once.

  using CustomLevelLayer::setToolDone;
  // Stars and disables a tool that has no target left.
  bool setToolDone(SpaTool& tool);
  // The same, after taking its targets away.
  bool finishTool(SpaTool& tool);
  // Stars a tool that stays usable, so that its choice can be changed.
  bool setReusableToolDone(SpaTool& tool);
  // Counts a step, and goes on to the next tool or to `onAllStepsDone`.
  void countStep();

  virtual void onAllStepsDone() { scheduleFinish(); }
  // Starts the two delays of the rules, once.
  void scheduleFinish();
  virtual void playFinishEffect() { finishParticleEffect(); }

  void timeUpdate(float /*seconds*/) override {}

  Ref<Armature> modelArmature;  // has the board's target bones, and decides the side of the hint arrows
  int finishCount = 0;
  int elapsedGameTime = 0;
  float evaluationTimeBudget = 100000;

 private:
  template <class Popup>
  static Ref<Popup> fillIfFree(PopupSlot<Popup>& slot) {
    if (slot.completed || slot.get()) return nullptr;
    Ref<Popup> popup = Popup::create();
    slot.popup = popup;
    return popup;
  }

  template <class Popup>
  static bool reopen(const PopupSlot<Popup>& slot) {
    const Ref<Popup> popup = slot.get();
    if (!popup || popup->isCompleted()) return false;
    popup->show();
    return true;
  }

  void dismissSoon(WeakRef<PopupFrame> popup, Callback<void()> forget);
  void onPopupClosed(const PopupWiring& wiring, bool completed);

  const LevelRules rules;
  std::vector<Ref<ChooseItemLayer>> choosers;
  bool finishScheduled = false;
};
