// The fixture of the home scene's and the map's tests: a device that notes what it is asked, and touches by
// name.
#pragma once

#include "Classes/DataHelper.h"
#include "Classes/levels/HeartBank.h"
#include "Classes/scenes/HomeScene.h"
#include "Classes/scenes/MapScene.h"
#include "Classes/widgets/QVPopups.h"
#include "engine/ui/Button.h"
#include "services/Device.h"
#include "tests/autoplay/Looking.h"
#include "tests/support/GameTest.h"

class NotingDevice final : public Device {
 public:
  void sendScreenEvent(const std::string& screen) override { calls.push_back(screen); }
  void sendEvent(const std::string& name, const std::string&) override { calls.push_back(name); }
  void showNews() override { calls.emplace_back("news"); }
  void endSession() override { calls.emplace_back("end"); }
  void showMoreGames() override { calls.emplace_back("more games"); }

  Ref<Node> createMoreGamesButton(std::function<void()> clicked) override {
    const auto button = Button::create();
    button->setContentSize({80, 80});
    button->onTouch = [clicked](Widget&, TouchPhase phase) {
      if (phase == TouchPhase::Ended) clicked();
    };
    return button;
  }

  std::vector<std::string> calls;
};

class MenuTest : public GameTest {
 protected:
  MenuTest() { Device::install(device); }
  ~MenuTest() override { Device::install(nullptr); }

  static Vec2 placeOf(const std::string& widget) { return centreOf(scene(), widget); }
  static void tapWidget(const std::string& widget) { tap(placeOf(widget)); }

  // Waits for the card to land, taps that button of it, and waits until it has gone.
  static void answer(const std::string& button) {
    advance(1);
    tapWidget(button);
    advance(0.6f);
  }

  template <class T>
  static size_t shown() {
    return allShown<T>(scene()).size();
  }

  void returnFromBackground() {
    launcher.enterBackground();
    launcher.enterForeground();
  }

  std::shared_ptr<NotingDevice> device = std::make_shared<NotingDevice>();
  GameLauncher launcher;
};
