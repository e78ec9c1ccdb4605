// What every level has on its screen: the UI with the heart counter, the tips that hold it at the start, the
// tool board, effects, the heart box at its end and the way back to the map. Levels derive from
// `LevelScript`.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Classes/AudioHelper.h"
#include "Classes/levels/BaseLevelLayer.h"
#include "Classes/levels/FoldOutButtons.h"
#include "Classes/levels/ToolOwner.h"
#include "Classes/levels/overlays/FinishLayerButton.h"
#include "engine/ui/TextWidget.h"

class CoverLayer;

class CustomLevelLayer : public BaseLevelLayer, public ToolOwner {
 public:
  // The name of the star that a finished tool has as its child.
  static constexpr const char* kStarName = "CustomLevelLayer_Star";

  ~CustomLevelLayer() override;

  // A level that overrides these calls them too.
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // Leaves for the map, half of the time behind a loading cover. Only the first call acts.
  bool onBackKeyDown() override;
  bool isLeaving() const { return leaving; }

  int getLevelNumber() const { return levelNumber; }
  // Null in a level without one.
  Sprite* getToolBoard() const { return toolBoard.get(); }
  // In board order, top first.
  const std::vector<Ref<SpaTool>>& getLevelTools() const { return levelTools; }

  // ---- The tool board

  // Moves the board and its tools out of sight, from where `startToolAnimation` flies them in.
  virtual void setupToolsStartPosition(Ref<Sprite> board, std::vector<Ref<SpaTool>> tools);
  virtual void startToolAnimation();
  virtual void setToolBoardVisiable(bool visible);
  // Enables it, and pulses it to say so.
  void enableTool(SpaTool& tool);
  // Stars, disables and restores a tool that has no target left. True only the first time.
  virtual bool setToolDone(SpaTool& tool, const std::string& starImage, bool fromSpriteFrame);
  static bool hasStar(const SpaTool& tool) { return tool.childNamed(kStarName); }

  // Adds that many arrows to those that it has.
  void initArrowWithCount(int count) override;

  // ---- Effects

  virtual void playToolDoneEffectAt(Vec2 worldPoint);
  virtual void playToolDoneEffectOnBone(const std::string& boneName, Armature& armature,
                                        Vec2 fraction = kMiddle);
  // Flies to `to`, and puts a star into the slot of `starSlots` for the present evaluation, if there is one.
  void raiseAStar(Vec2 from, Vec2 to);
  void raiseAHeart(Vec2 from, Vec2 to);
  void raiseAchievement(Vec2 position, const std::string& text);
  void finishParticleEffect();
  void finishRoleAppear() {}

  // ---- The end

  // Freezes the level, banks its score and brings up the heart box. Only the first call acts.
  virtual void setGameFinish();
  // Banks the score so far, for the map to pay out.
  void checkOutScore();
  void addLastLevelReward();
  // Shows the balance, and floats its change.
  void refreshHeartDisplay();
  virtual void finishLayerCallback(Widget* sender, FinishLayerButton button);

  // ---- Play time, for the analytics

  void startCountGameTime();
  void endCountGameTime();

 protected:
  explicit CustomLevelLayer(int levelNumber);

  // Loads the UI, puts the tips over the level and pauses it until they close.
  virtual bool initWithUI(const std::string& uiFile);
  // Resumes the level and flies the tools in.
  virtual void onTipsLayerClosed(CoverLayer* cover);
  virtual void preloadResources(const std::vector<std::string>& /*files*/) {}
  virtual void unloadAllResources() {}

  // These hear every button and check box of the UI. A level with buttons of its own calls them too.
  virtual void uiButtonCallback(Widget& sender, TouchPhase phase);
  virtual void uiCheckboxCallback(CheckBox& sender, CheckBoxEvent event);

  virtual void addToCheckBoxGroup(CheckBox& checkBox, const std::vector<std::string>& buttonNames);
  virtual void unfoldButtons() { checkBoxGroup.unfold(); }
  virtual void foldButtons() { checkBoxGroup.fold(); }
  void resetCheckBoxGroup();

  // False if it has one.
  static bool addStar(SpaTool& tool, const std::string& starImage, bool fromSpriteFrame);

  const int levelNumber;
  Ref<Sprite> toolBoard;
  std::vector<Ref<SpaTool>> levelTools;
  std::vector<Ref<Sprite>> starSlots;
  TextWidget* totalHeartText = nullptr;

 private:
  void addAllUIEvent(Node& widget);
  bool showTips();
  void speakTips();
  void silenceTips();
  void onLoadingChanged(bool loading);

  void askToReplay();
  void showLoadingCover(Callback<void()> then);
  void sendExitEvent() const;
  void showHeartBox();

  void addArrowsNode(Ref<Node> node) override;
  void flyParticles(const std::string& file, Vec2 from, Vec2 to, Callback<void()> landed);
  void placeStar();
  void updateGameTime(float seconds) { playTime += seconds; }

  FoldOutButtons checkBoxGroup;
  Ref<Sprite> flyInBoard;
  std::deque<Ref<Label>> spareAchievementLabels;

  std::optional<AudioHelper::LoweredMusic> loweredMusic;
  unsigned tipVoiceId = 0;
  Subscription loadingWatch;
  bool pausedForLoading = false;
  bool leaving = false;
  float playTime = 0;
};
