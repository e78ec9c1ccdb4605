/*
 * Builds message cards from three layouts and reports which button closed them. Releasing a button
 * starts the exit of the card, and the owner's callback follows once the card has shrunk away,
 * just before the cover closes. `isAlert` only changes what "btn_yes" is reported as.
 */
#include "Classes/widgets/QVPopups.h"

#include "Classes/AudioHelper.h"

namespace {

constexpr int kTextSize = 34;

Ref<QVPopups> createPopup(bool alert, QVPopups::ButtonCallback callback) {
  auto popup = std::make_shared<QVPopups>();
  return popup->init(alert, std::move(callback)) ? popup : nullptr;
}

}  // namespace

Ref<QVPopups> QVPopups::createDialog(ButtonCallback callback) {
  return createPopup(false, std::move(callback));
}

Ref<QVPopups> QVPopups::createAlert(ButtonCallback callback) {
  return createPopup(true, std::move(callback));
}

Ref<QVPopups> QVPopups::createAlertStars(ButtonCallback callback) {
  auto popup = std::make_shared<QVPopups>();
  return popup->initStarsAlert(std::move(callback)) ? popup : nullptr;
}

bool QVPopups::init(bool alert, ButtonCallback callback) {
  isAlert = alert;
  const char* file = alert ? "ui/popup_unlock.ExportJson" : "ui/popup.ExportJson";
  if (!initMessage(file, "text_1", std::move(callback))) return false;
  // The title is not checked here, whereas a null text widget makes `initMessage` fail.
  titleWidget = rootWidget->find<Text>("text_title");
  setTextSize(kTextSize);
  return true;
}

bool QVPopups::initStarsAlert(ButtonCallback callback) {
  // Makes "btn_yes" answer `OK`, as in the plain alert.
  isAlert = true;
  return initMessage("ui/popup_star.ExportJson", "text_3", std::move(callback));
}

bool QVPopups::initMessage(const std::string& file, const std::string& textName, ButtonCallback callback) {
  if (!initWithLayout(file)) return false;
  buttonCallback = std::move(callback);
  addAllUIEvent(rootWidget);
  textWidget = requireWidget<Text>(rootWidget, textName);
  return textWidget != nullptr;
}

void QVPopups::setText(const std::string& text) {
  if (textWidget) textWidget->setText(text);
}

void QVPopups::setTextSize(int size) {
  if (textWidget) textWidget->setFontSize(static_cast<float>(size));
}

void QVPopups::onButtonClicked(Widget& sender, TouchPhase phase) {
  if (phase == TouchPhase::Began) AudioHelper::getInstance()->playSound(kPressSound);
  if (phase != TouchPhase::Ended) return;
  // `playExit` is true only for the first release, so a second one brings neither another sound
  // nor another answer. The name is copied because the answer comes 0.5 s later, when `sender` is
  // no longer at hand.
  if (playExit({.beforeClose = [this, name = sender.name()] { answer(name); }})) {
    AudioHelper::getInstance()->playSound(kCloseSound);
  }
}

void QVPopups::answer(const std::string& buttonName) {
  // A dialog reports `YES` and an alert `OK` for the same button. A button with any other name
  // closes the card without a callback.
  if (buttonName == "btn_yes") buttonCallback(this, isAlert ? PopupsButtonType::OK : PopupsButtonType::YES);
  if (buttonName == "btn_no") buttonCallback(this, PopupsButtonType::NO);
}
