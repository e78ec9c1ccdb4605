/*
 * Gives a screen its background music, a yes/no question and a one-off particle effect, and keeps
 * no state of its own.
 */
#include "Classes/scenes/Menus.h"

#include "Classes/AudioHelper.h"
#include "Classes/utils/NodraHelper3.h"
#include "Classes/utils/QVActionManager.h"
#include "Classes/widgets/QVPopups.h"
#include "engine/scene/ParticleSystem.h"

namespace Menus {
namespace {

constexpr int kBurstZ = 100;
constexpr int kDialogZ = 200;

}  // namespace

void playMusic() {
  AudioHelper::getInstance()->playMusic("sounds/start_page/default_bg.mp3", true);
}

Ref<SpriteFrame> preloadLoadingImage() {
  return SpriteFrame::load("loading.png");
}

void ask(Node& screen, const std::string& question, Callback<void(bool yes)> answered, int tag) {
  // Any answer but YES reaches the caller as false.
  const Ref<QVPopups> dialog = QVPopups::createDialog(
      [answered](QVPopups*, PopupsButtonType answer) { answered(answer == PopupsButtonType::YES); });
  // Without a dialog the question counts as refused, and the caller hears it before `ask` returns,
  // so code that waits for an answer is not left hanging.
  if (!dialog) return answered(false);
  dialog->setText(question);
  screen.addChild(dialog, kDialogZ, tag);
}

void burst(Node& uiLayer, const std::string& file, const Node& button, float scale) {
  const Vec2 centre = NodraHelper3::getNodeCenterWorld(&button);
  if (const auto particles = QVActionManager::addBurst(uiLayer, file, centre, kBurstZ))
    particles->setScale(scale);
}

}  // namespace Menus
