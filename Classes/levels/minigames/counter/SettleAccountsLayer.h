// The cash register. The player pays the bill by dragging notes of 1, 2 and 5 into their places in the
// drawer; a note that is worth more than the rest of the bill comes back.
#pragma once

#include "Classes/levels/minigames/MiniGamePopup.h"
#include "engine/ui/TextWidget.h"

class SettleAccountsLayer final : public MiniGamePopup {
 public:
  static Ref<SettleAccountsLayer> create() { return make<SettleAccountsLayer>(); }

  SettleAccountsLayer();

  void onEnter() override;
  void onExit() override;

  // The opener sets the bill before it shows the popup.
  void setTotalMoney(int amount);
  // Takes the payment, unless it is more than is still unpaid.
  bool onAddMoney(int value);
  // Completes the popup, whatever the display still shows.
  void onMoneyPaidDone();

  // The register's game is played with notes, not tools: these serve a tool that it never gets.
  void initTools();
  void onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 point) override;

 private:
  void initUI() override;
  void updateTotalMoneyDisplay(float seconds);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void takeCurrentTouchMoney(Vec2 location);
  void restoreCurrentTouchMoney();

  void gameComplete();

  Ref<TextWidget> moneyDisplay;
  int totalMoney = 0;  // what the display shows
  int addedMoney = 0;  // paid, and not yet counted down

  Ref<Sprite> currentTouchMoney;  // the note in hand, tagged with its value
  Bone* currentMoneyBone = nullptr;
  Bone* currentTargetBone = nullptr;
};
