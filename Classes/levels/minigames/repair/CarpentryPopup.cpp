/*
 * Runs the repair as a chain of drops and strokes. A tool dropped on one of its bones arrives in
 * onToolEnterRect, which passes the bone to that tool's step, and the step gives targets to the
 * next tool. The saw and hammer steps add a moving copy of the armature that the player's touches
 * drive, and its completion ends the step. The toolUses counts decide when a board comes out, when
 * a tool is used up and when the job is complete.
 */
#include "Classes/levels/minigames/repair/CarpentryPopup.h"

#include "Classes/utils/AdapterScreen.h"
#include "Classes/utils/QVActionManager.h"
#include "engine/audio/Audio.h"

namespace {

// These are display indexes of a nail place, so the order of the names matters.
enum NailLook { Driven, PutIn };

// The values are the numbers in the bone names; board 2 is simply the one sawn first.
constexpr int kFirstBoard = 2;
constexpr int kSecondBoard = 1;
constexpr int kBoardCount = 2;
constexpr int kNailsPerBoard = 2;
constexpr int kNailCount = kBoardCount * kNailsPerBoard;
constexpr int kFramesPerStroke = 2;
constexpr int kReadyPulses = 3;

constexpr const char* kScene = "Default";

constexpr int kSparkleZ = 30;
constexpr int kWorkerZ = 50;
constexpr int kHintZ = 100;

std::string numbered(const std::string& name, int number) {
  return formatText("%s_%d", name.c_str(), number);
}

}  // namespace

// Only a reference to the table is kept, so it must outlive the popup.
CarpentryPopup::CarpentryPopup(PopupOptions options, const Carpentry& job)
    : MiniGamePopup(std::move(options)), job(job) {}

void CarpentryPopup::startGame() {
  initArrowWithCount(kNailCount);
  addTools(job.tools);
  aimAt(Saw, nailPlacesOf(kFirstBoard));
}

void CarpentryPopup::onToolEnterRect(SpaTool& tool, const std::string& rectName, Vec2 /*point*/) {
  logDebug("EnterRect: %s", tool.name().c_str());
  // A place answers the same tool only once, so its rectangle goes before the step begins.
  tool.removeBoneRect(rectName);
  putBack(tool);
  Bone& target = *mainArmature->bone(rectName);
  if (&tool == &toolFor(Saw)) beginCut(target);
  if (&tool == &toolFor(Board)) layBoard(target);
  if (&tool == &toolFor(Nail)) putNailIn(target);
  if (&tool == &toolFor(Hammer)) beginHammering(target);
}

// ---- The finger works the saw and the hammer, anywhere on the popup.

bool CarpentryPopup::onTouchBegan(const Touch& /*touch*/) {
  // A touch during a stroke is ignored, so quick tapping can't restart it before it completes.
  if (hammerArmature && !hammerArmature->isPlaying()) hammerArmature->play(job.hammerMovement, Loop::Once);
  return true;
}

void CarpentryPopup::onTouchMoved(const Touch& /*touch*/) {
  if (!sawArmature) return;
  const int next = sawArmature->currentFrame() + kFramesPerStroke;
  // Each move advances the saw two frames. With 20 frames, a move at frame 16 goes to 18 and
  // pauses; at 18 the next would be 20, so the animation resumes and runs out, which brings on
  // finishCut.
  next < sawArmature->frameCount() - 1 ? sawArmature->goToFrameAndPause(next)
                                       : sawArmature->resumeAnimation();
  // Zero means that no sound is running, so one loop serves a whole drag.
  if (sawSoundId == 0) sawSoundId = audio().playEffect("sounds/0007/saw.mp3", true);
}

void CarpentryPopup::onTouchEnded(const Touch& /*touch*/) {
  stopSawSound();
}

void CarpentryPopup::stopSawSound() {
  audio().stopEffect(std::exchange(sawSoundId, 0));
}

// ---- Sawing

void CarpentryPopup::beginCut(Bone& place) {
  // Counted at the start: finishCut reads this cut's number, and the saw stays off until then.
  ++toolUses[Saw];
  toolFor(Saw).setEnable(false);
  // The hint is made once, and finishCut hides it for good, so the later cuts go without it.
  if (!sawHint) sawHint = addHint("UpDown", screenCentre());
  sawArmature = addWorker(place.toWorld({}) + job.sawOffset, [this, &place] { finishCut(place); });
  sawArmature->play(job.sawMovement);
  // Paused at once, because the finger's moves supply the frames.
  sawArmature->pauseAnimation();
}

void CarpentryPopup::finishCut(Bone& place) {
  stopSawSound();
  sawArmature = nullptr;
  place.setDisplayIndex(job.cutLook);
  if (sawHint) sawHint->setVisible(false);
  toolFor(Saw).setEnable(toolUses[Saw] < kNailCount);
  // Cuts 1 and 2 free board 2, cuts 3 and 4 board 1. After the second cut the saw gets its next
  // two places; after the fourth it stays disabled.
  if (toolUses[Saw] == kNailCount) takeBoardOut(kSecondBoard);
  if (toolUses[Saw] != kNailsPerBoard) return;
  takeBoardOut(kFirstBoard);
  aimAt(Saw, nailPlacesOf(kSecondBoard));
}

void CarpentryPopup::takeBoardOut(int board) {
  // The target is measured while the old board still shows.
  handOver(Board, {numbered(job.boards, board)});
  Bone* const crack = mainArmature->bone(numbered(job.cracks, board));
  Bone* const old = mainArmature->findBone(numbered(job.boards, board));
  if (job.cutFreeSparklesOnBoard && old) {
    QVActionManager::playToolDoneEffectAt(mainArmature.get(), old->toWorld({}), kSparkleZ);
  }
  if (!job.cutFreeSparklesOnBoard && crack) sparkleOn(*crack);
  for (Bone* const gone : {crack, old}) {
    if (gone) gone->setDisplayIndex(Bone::kNoDisplay);
  }
  // No tool is meant for its nail places until a new board lies there.
  for (const std::string& cut : nailPlacesOf(board))
    mainArmature->bone(cut)->setDisplayIndex(Bone::kNoDisplay);
}

// ---- Boards and nails

void CarpentryPopup::layBoard(Bone& board) {
  board.setDisplayIndex(job.looseBoardLook);
  if (job.boardReplaysScene) replayScene();
  sparkleOn(board);
  // With both boards out, either may be laid first. The nails go into that one, and never into the gap.
  const bool isFirst = board.name() == numbered(job.boards, kFirstBoard);
  handOver(Nail, nailPlacesOf(isFirst ? kFirstBoard : kSecondBoard));
  if (++toolUses[Board] == kBoardCount) toolFor(Board).setEnable(false);
}

void CarpentryPopup::putNailIn(Bone& place) {
  place.setDisplayIndex(PutIn);
  replayScene();
  // Only this place is opened to the hammer, so a nail can be driven as soon as it is in, before
  // the others.
  handOver(Hammer, {place.name()});
  if (++toolUses[Nail] == kNailCount) toolFor(Nail).setEnable(false);
}

std::vector<std::string> CarpentryPopup::nailPlacesOf(int board) const {
  // Board 2 gives places 1 and 2, board 1 gives 1 + 2 = 3 and 4.
  const int first = board == kFirstBoard ? 1 : 1 + kNailsPerBoard;
  return {numbered(job.nailPlaces, first), numbered(job.nailPlaces, first + 1)};
}

// ---- Hammering

void CarpentryPopup::beginHammering(Bone& place) {
  ++toolUses[Hammer];
  toolFor(Hammer).setEnable(false);
  if (!hammerHint) hammerHint = addHint("click", place.toWorld({}) + job.hammerHintOffset);
  hammerArmature =
      addWorker(place.toWorld({}) + job.hammerOffset, [this, &place] { finishHammering(place); });
  hammerArmature->playAndStop(job.hammerMovement);
  hammerArmature->onFrameEvent = [this, &place](Bone&, const std::string& blow) { strike(place, blow); };
}

void CarpentryPopup::strike(Bone& place, const std::string& blow) {
  audio().playEffect("sounds/0007/hammer.mp3");
  const auto look = job.nailLookAfterBlow.find(blow);
  if (look != job.nailLookAfterBlow.end()) place.setDisplayIndex(look->second);
  if (job.blowReplaysScene) replayScene();
}

void CarpentryPopup::finishHammering(Bone& place) {
  // Clearing this lets the popup be closed again, since canClose refuses while the hammer is at
  // work.
  hammerArmature = nullptr;
  if (hammerHint) hammerHint->setVisible(false);
  if (job.nailLookAfterBlow.empty()) place.setDisplayIndex(Driven);

  // The place's name tells its board, as the nails of both boards may be driven in mixed order.
  const int board = std::ranges::count(nailPlacesOf(kFirstBoard), place.name()) ? kFirstBoard : kSecondBoard;
  if (++drivenNails[board] == kNailsPerBoard) {
    Bone& nailed = *mainArmature->bone(numbered(job.boards, board));
    nailed.setDisplayIndex(job.nailedBoardLook);
    sparkleOn(nailed);
  }
  toolUses[Hammer] == kNailCount ? gameComplete() : toolFor(Hammer).setEnable(true);
}

void CarpentryPopup::gameComplete() {
  const Vec2 middle = AdapterScreen::getInstance()->designSize.centre();
  QVActionManager::playToolDoneEffectAt(mainArmature.get(), middle, kSparkleZ);
  if (!job.praise.empty()) audio().playEffect(job.praise);
  reportCompletion();
}

// ---- What the steps share

// The saw and the nail go to nail places, which are marked first: a place with no look has no size to be
// measured.
void CarpentryPopup::aimAt(Tool tool, const std::vector<std::string>& targets) {
  if (tool == Saw || tool == Nail) {
    for (const std::string& place : targets) mainArmature->bone(place)->setDisplayIndex(job.markLook);
  }
  toolFor(tool).addBoneRect(*mainArmature, targets);
}

// All four tools can be picked up at any time, so the one whose turn has come says so.
void CarpentryPopup::handOver(Tool tool, const std::vector<std::string>& targets) {
  aimAt(tool, targets);
  QVActionManager::scaleUpAndDownNode(&toolFor(tool), kReadyPulses);
}

void CarpentryPopup::replayScene() {
  mainArmature->play(kScene);
}

// A copy of the popup's armature, which leaves when its movement completes.
Ref<Armature> CarpentryPopup::addWorker(Vec2 worldPoint, Callback<void()> done) {
  Ref<Armature> worker = Armature::create(mainArmature->name());
  worker->setPosition(contentNode->toLocal(worldPoint));
  // The worker is captured as a plain pointer; a Ref inside its own callback would keep it alive.
  worker->whenComplete([leaving = worker.get(), done = std::move(done)] {
    leaving->removeFromParent();
    done();
  });
  contentNode->addChild(worker, kWorkerZ);
  return worker;
}

Ref<Armature> CarpentryPopup::addHint(const char* gesture, Vec2 worldPoint) {
  Ref<Armature> hint = Armature::create("common");
  // Callers check for null before they hide a hint, so the game goes on without one.
  if (!hint) return nullptr;
  hint->play(gesture);
  hint->setPosition(contentNode->toLocal(worldPoint));
  contentNode->addChild(hint, kHintZ);
  return hint;
}

void CarpentryPopup::sparkleOn(const Bone& bone) {
  QVActionManager::playToolDoneEffectAt(this, pointOnBone(bone), kSparkleZ);
}
