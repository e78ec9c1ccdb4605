// The message box: a yes/no dialog, or an alert with one button. It answers once, just before it closes.
#pragma once

#include "Classes/widgets/CardLayer.h"
#include "engine/ui/Text.h"

enum class PopupsButtonType { YES, NO, OK };

// The callback gets the popup itself and which button was pressed, so one handler can serve
// several popups.
class QVPopups final : public CardLayer {
 public:
  using ButtonCallback = Callback<void(QVPopups*, PopupsButtonType)>;

  static Ref<QVPopups> createDialog(ButtonCallback callback);
  static Ref<QVPopups> createAlert(ButtonCallback callback);
  static Ref<QVPopups> createAlertStars(ButtonCallback callback);

  using CardLayer::init;
  // An `init` declared here hides the base's overloads, which is why the using-declaration above
  // brings them back.
  bool init(bool alert, ButtonCallback callback);
  bool initStarsAlert(ButtonCallback callback);

  void setText(const std::string& text);
  void setTextSize(int size);
  Text* getText() const { return textWidget; }
  Text* getTitle() const { return titleWidget; }

 private:
  bool initMessage(const std::string& file, const std::string& textName, ButtonCallback callback);
  void onButtonClicked(Widget& sender, TouchPhase phase) override;
  void answer(const std::string& buttonName);

  bool isAlert = false;
  // Both pointers start as null, and `getText` and `getTitle` pass them on unchecked, so they are
  // of use only once the popup is set up.
  Text* textWidget = nullptr;
  Text* titleWidget = nullptr;
  ButtonCallback buttonCallback;
};
