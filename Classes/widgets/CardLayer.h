// A cover that carries the widgets of a layout file. The card drops in from above once it is on stage, and
// leaves once: it swells, shrinks away, and the cover closes.
#pragma once

#include "Classes/widgets/CoverLayer.h"
#include "engine/ui/Layout.h"

class CardLayer : public CoverLayer {
 public:
  void onEnterTransitionDidFinish() override { playEnterAnim(); }

  // The drop-in. Only the first call acts.
  virtual void playEnterAnim();

  bool isLeaving() const { return leaving; }

 protected:
  static constexpr const char* kPressSound = "sounds/start_page/button.mp3";
  static constexpr const char* kCloseSound = "sounds/public/pop_up_close.mp3";

  struct Exit {
    float swell = 1.3f;
    Callback<void()> beforeClose;  // when the card has shrunk away
    Callback<void()> afterClose;   // after the close callback
  };

  // Sets the cover up, and puts the layout above the screen. One that is missing leaves no `rootWidget`.
  bool initWithLayout(const std::string& file);

  // Sends the touches of every button below `widget`, other than those inside buttons, to `onButtonClicked`.
  void addAllUIEvent(Node* widget);
  virtual void onButtonClicked(Widget& /*sender*/, TouchPhase /*phase*/) {}
  // Not called when the card starts to leave before it has landed.
  virtual void onDroppedIn() {}

  // For a card with an entrance of its own: true, with the opening sound, only the first time.
  bool beginEntrance();
  // Puts the root where it belongs, anchored so that it scales about the middle of the screen.
  void centreRoot();

  // From now on no widget of the card takes a touch. False, and nothing happens, if it is leaving already.
  bool playExit(const Exit& exit);

  Layout* rootWidget = nullptr;

 private:
  bool entered = false;
  bool leaving = false;
};
