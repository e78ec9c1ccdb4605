/*
 * Brings a heart counter up to the stored balance and floats the signed change since the number it
 * last showed.
 */
#include "Classes/levels/HeartCounter.h"

#include "Classes/levels/HeartBank.h"
#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/NumberText.h"

namespace {

constexpr Vec2 kRise{0, 80};
constexpr float kRiseSeconds = 1.5f;

}  // namespace

void refreshHeartCounter(TextWidget& counter, Node& labelParent, int labelZ) {
  const int balance = HeartBank::balance();
  // The old text is read before it is overwritten: 40 on the counter and a balance of 110 float
  // "+70".
  const int change = balance - parseInt(counter.text());
  counter.setText(std::to_string(balance));

  const auto label =
      Label::createWithBitmapFont(change == 0 ? "" : formatText("%+d", change), "fonts/score_font.fnt");
  if (!label) return;
  label->setPosition(screenCentre());
  label->run(
      sequence(together(moveBy(kRiseSeconds, kRise), fadeOut(kRiseSeconds, Ease::CircleIn)), removeSelf()));
  labelParent.addChild(label, labelZ);
}
