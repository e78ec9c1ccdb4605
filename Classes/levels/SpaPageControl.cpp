/*
 * Decides for a touch on the shelf whether it drags a tool or scrolls the strip of pages.
 * maskTouchBegin claims the touch, the first maskTouchMove chooses by its angle, and what follows
 * goes either to the chosen tool or to the scrolling methods. On release scrollToPage sets a
 * target, and tick carries the pages there through autoScroll. Adding tools or dots sets
 * layoutDirty; doLayout, run before drawing, then puts the pages around curPageIndex, finds the
 * boundary pages that scrollPages needs and lines up the dots.
 */
#include "Classes/levels/SpaPageControl.h"

#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/files/PropertyList.h"

namespace {

constexpr float kSnapSeconds = 0.2f;
constexpr float kSteepestSwipeDegrees = 30;  // a first move steeper than this takes a tool
constexpr float kDotSpacing = 20;
constexpr int kTouchLayerZ = 10;
constexpr int kDotZ = 100;
constexpr int kSelectedMarkTag = 1001;

// The text of an entry's key, when it has one.
std::optional<std::string> textOf(const PropertyList& entry, std::string_view key) {
  const PropertyList& value = entry[key];
  if (value.kind() != PropertyList::Kind::Plain) return std::nullopt;
  return value.text();
}

}  // namespace

Ref<SpaPageControl> SpaPageControl::create(float height) {
  auto shelf = make<SpaPageControl>();
  return shelf->initPages(height) ? shelf : nullptr;
}

bool SpaPageControl::initPages(float height) {
  setFill({255, 255, 0, 0});
  const Size size{director().view().visibleSize().width, height};
  setContentSize(size);
  setAnchor(kMiddle);
  touchLayer = Layer::create();
  touchLayer->setContentSize(size);
  addChild(touchLayer, kTouchLayerZ);
  touchLayer->listen(TouchListener{.onBegan = [this](const Touch& touch) { return maskTouchBegin(touch); },
                                   .onMoved = [this](const Touch& touch) { maskTouchMove(touch); },
                                   .onEnded = [this](const Touch& touch) { maskTouchEnd(touch); }});
  return true;
}

// ---- Its tools

void SpaPageControl::loadToolConfig(const std::string& file, std::vector<Ref<SpaTool>>& outTools) {
  // Cleared before anything can fail, so a file that cannot be read leaves the list empty.
  outTools.clear();
  const std::optional<PropertyList> config = PropertyList::load(file);
  if (!config) return;
  if (config->kind() != PropertyList::Kind::Array) return logBadFile(file, "it holds no array of pages");
  int pageIndex = 0;
  for (const PropertyList& page : config->items()) {
    for (const PropertyList& entry : page.items()) {
      const Ref<SpaTool> tool =
          SpaTool::create(textOf(entry, "defaultImg").value_or(""), textOf(entry, "selectImg").value_or(""),
                          textOf(entry, "useImg").value_or(""));
      if (!tool) continue;  // it has said that its picture is missing
      if (const auto name = textOf(entry, "name")) tool->setBoneName(*name);
      if (const auto type = textOf(entry, "type")) tool->setType(*type);
      if (const auto data = textOf(entry, "data")) tool->setData(*data);
      if (const auto point = textOf(entry, "dragPoint")) tool->setDragPoint(pointFromText(*point));
      if (const auto point = textOf(entry, "responsePoint")) tool->setResponsePoint(pointFromText(*point));
      // On an empty shelf the first tool of a page opens it and the rest join: at index 1 with one
      // page made so far there is none to join, so the second is made.
      addTool(tool, pageIndex);
      outTools.push_back(tool);
    }
    ++pageIndex;
  }
}

void SpaPageControl::addTool(const Ref<SpaTool>& tool, int pageIndex) {
  // Once there are pages, a negative index means the first; one past the end opens a single new
  // page, however far past it lies.
  if (!pages.empty() && pageIndex < getPageCount()) {
    addToolToPage(tool, *pages[std::max(pageIndex, 0)]);
  } else {
    addTool(tool);
  }
}

void SpaPageControl::addTool(const Ref<SpaTool>& tool) {
  pages.push_back(createPage());
  addToolToPage(tool, *pages.back());
}

// Spreads the page's tools evenly again whenever one joins: on a page 600 wide, two tools give a
// slot of 200 and stand at 200 and 400.
void SpaPageControl::addToolToPage(const Ref<SpaTool>& tool, Layer& page) {
  page.addChild(tool, 0);
  shelfTools.push_back(tool);
  const std::vector<Ref<Node>>& onPage = page.children();
  const float slot = page.contentSize().width / static_cast<float>(onPage.size() + 1);
  for (size_t k = 0; k < onPage.size(); ++k) {
    onPage[k]->setPosition({slot * static_cast<float>(k + 1), page.contentSize().height / 2});
  }
  if (pages.size() > 1) multiPage = true;
  layoutDirty = true;
}

// Adds the layer and its dot but makes no entry in pages, which is left to the caller.
Ref<Layer> SpaPageControl::createPage() {
  const Ref<Layer> page = Layer::create();
  page->setContentSize(contentSize());
  addChild(page, 0);
  addDot();
  return page;
}

// ---- Layout

void SpaPageControl::onEnter() {
  setTicking(true);
}

void SpaPageControl::tick(float seconds) {
  if (autoScrolling) autoScroll(seconds);
}

void SpaPageControl::drawTree(DrawList& list, const Transform& toWorld, float opacity) {
  // Done here, so that many tools added between two frames cost one layout.
  doLayout();
  ColorLayer::drawTree(list, toWorld, opacity);
}

void SpaPageControl::doLayout() {
  if (!layoutDirty) return;
  // Comes first, since it brings curPageIndex into range and the dots are marked by that index.
  updateAllPagesPosition();
  updateAllPagesSize();
  updateBoundaryPages();
  updateIndicate();
  layoutDirty = false;
}

void SpaPageControl::updateAllPagesPosition() {
  if (pages.empty()) {
    curPageIndex = 0;
    return;
  }
  curPageIndex = std::min(curPageIndex, getPageCount() - 1);
  // With a width of 640 and page 1 current, three pages stand at -640, 0 and 640.
  for (int index = 0; index < getPageCount(); ++index)
    pages[index]->setPosition({getPositionXByIndex(index), 0});
}

void SpaPageControl::updateAllPagesSize() {
  for (const Ref<Layer>& page : pages) page->setContentSize(contentSize());
}

void SpaPageControl::updateBoundaryPages() {
  leftBoundaryPage = pages.empty() ? nullptr : pages.front().get();
  rightBoundaryPage = pages.empty() ? nullptr : pages.back().get();
}

float SpaPageControl::getLeftBoundary(const Layer& page) {
  return page.position().x - page.anchor().x * page.contentSize().width;
}

float SpaPageControl::getRightBoundary(const Layer& page) {
  return getLeftBoundary(page) + page.contentSize().width;
}

// ---- Touches

bool SpaPageControl::maskTouchBegin(const Touch& touch) {
  if (!isShown() || !Rect{{}, contentSize()}.contains(toLocal(touch.location))) return false;
  firstMove = true;
  draggingTool = nullptr;
  // The touch is claimed though no tool is known yet, as the choice waits for the direction of the
  // first move.
  return true;
}

void SpaPageControl::maskTouchMove(const Touch& touch) {
  // The first move decides and is not scrolled itself. If it is steep but no tool accepts it,
  // later moves scroll too.
  if (std::exchange(firstMove, false)) {
    if (!canDragTool(touch.delta())) return;
    for (const Ref<SpaTool>& tool : shelfTools) {
      if (tool->toolTouchBegin(touch)) {
        draggingTool = tool.get();
        return;
      }
    }
    return;
  }
  if (draggingTool) {
    draggingTool->toolTouchMove(touch);
  } else if (multiPage) {
    handleMoveLogic(touch);
  }
}

void SpaPageControl::maskTouchEnd(const Touch& touch) {
  if (SpaTool* tool = std::exchange(draggingTool, nullptr)) {
    tool->toolTouchEnd(touch);
  } else {
    // A plain tap ends here as well and snaps the current page to its place, perhaps over a
    // distance of 0.
    handleReleaseLogic(touch);
  }
}

bool SpaPageControl::canDragTool(Vec2 delta) const {
  if (!multiPage || delta.x == 0) return true;
  // A move of (10, 4) rises at about 22 degrees and swipes; (10, 6), at about 31, may take a tool.
  const float degrees = std::abs(std::atan(delta.y / delta.x)) * 180 / std::numbers::pi_v<float>;
  return degrees > kSteepestSwipeDegrees;
}

// ---- Scrolling

void SpaPageControl::handleMoveLogic(const Touch& touch) {
  const float offset = touch.location.x - touch.previous.x;
  // An offset of 0 keeps the last direction, by which scrollPages chooses the end to test.
  if (offset < 0) touchMoveDirection = 0;
  if (offset > 0) touchMoveDirection = 1;
  scrollPages(offset);
}

bool SpaPageControl::scrollPages(float offset) {
  // The boundary pages are null until the first layout, and nothing moves before it.
  if (pages.empty() || !leftBoundaryPage || !rightBoundaryPage) return false;
  if (touchMoveDirection == 0 && rightBoundary >= getRightBoundary(*rightBoundaryPage) + offset) {
    movePages(rightBoundary - getRightBoundary(*rightBoundaryPage));
    return false;
  }
  // With the first page's left edge at -30, an offset of 50 is cut to 30, so that the edge stops
  // at leftBoundary.
  if (touchMoveDirection == 1 && leftBoundary <= getLeftBoundary(*leftBoundaryPage) + offset) {
    movePages(leftBoundary - getLeftBoundary(*leftBoundaryPage));
    return false;
  }
  movePages(offset);
  return true;
}

void SpaPageControl::movePages(float offset) {
  for (const Ref<Layer>& page : pages) page->setPosition(page->position() + Vec2{offset, 0});
}

void SpaPageControl::handleReleaseLogic(const Touch& /*touch*/) {
  if (pages.empty()) return;
  // How far the current page has been pulled from its place at x = 0. At a width of 640, -350
  // turns to the next page and -200 springs back.
  const float x = pages[curPageIndex]->position().x;
  const float half = contentSize().width / 2;
  if (x <= -half) {
    // After the last page there is no next one, so the pull is undone at once, without a snap.
    curPageIndex + 1 < getPageCount() ? scrollToPage(curPageIndex + 1) : void(scrollPages(-x));
  } else if (x >= half) {
    curPageIndex > 0 ? scrollToPage(curPageIndex - 1) : void(scrollPages(-x));
  } else {
    scrollToPage(curPageIndex);
  }
}

void SpaPageControl::scrollToPage(int index) {
  if (index < 0 || index >= getPageCount()) return;
  curPageIndex = index;
  autoScrollDistance = -pages[index]->position().x;
  // The speed follows the distance, so that a long snap takes no longer than a short one: 250 in
  // 0.2 seconds is 1250 a second.
  autoScrollSpeed = std::abs(autoScrollDistance) / kSnapSeconds;
  autoScrollDirection = autoScrollDistance > 0 ? 1 : 0;
  autoScrolling = true;
}

void SpaPageControl::autoScroll(float seconds) {
  const float step = autoScrollSpeed * seconds;
  const bool arrives =
      autoScrollDirection == 0 ? autoScrollDistance + step >= 0 : autoScrollDistance - step <= 0;
  if (arrives) {
    // What is left is moved exactly, so that a long frame cannot overshoot: with -125 to go and a
    // step of 150, the pages move by -125.
    scrollPages(std::exchange(autoScrollDistance, 0.f));
    autoScrolling = false;
    pageTurningEvent();
    return;
  }
  const float move = autoScrollDirection == 0 ? -step : step;
  autoScrollDistance -= move;
  scrollPages(move);
}

// ---- The dots

void SpaPageControl::setIndicate(const std::string& dot, const std::string& selectedMark) {
  const Ref<Sprite> probe = Sprite::create(dot);
  if (!probe) return logDebug("not found img:%s", dot.c_str());
  dotImage = dot;
  dotSelectedImage = selectedMark;
  dotWidth = probe->contentSize().width;
  dotHeight = probe->contentSize().height;
  indicatorEnabled = true;
  // Pages that are there already get their dots too, in these pictures.
  for (const Ref<Sprite>& dot : dots) dot->removeFromParent();
  dots.clear();
  for (size_t page = 0; page < pages.size(); ++page) addDot();
  layoutDirty = true;
}

void SpaPageControl::addDot() {
  if (!indicatorEnabled) return;
  const Ref<Sprite> dot = Sprite::create(dotImage);
  if (!dot) return;
  Ref<Sprite> mark = Sprite::create(dotSelectedImage);
  if (!mark) {
    logDebug("not found img:%s", dotSelectedImage.c_str());
    // An empty sprite takes the mark's place, so the dot itself still shows.
    mark = Sprite::create();
  }
  mark->setPosition({dotWidth / 2, dotHeight / 2});
  dot->addChild(mark, 0, kSelectedMarkTag);
  addChild(dot, kDotZ);
  dots.push_back(dot);
}

void SpaPageControl::updateIndicate() {
  if (!indicatorEnabled) return;
  const auto count = static_cast<float>(dots.size());
  // Three dots 20 wide give 60 + 60 - 20 = 100. On a shelf 640 wide the first centre is then 270 +
  // 10 = 280, followed by 320 and 360.
  const float rowWidth = dotWidth * count + kDotSpacing * count - kDotSpacing;
  const float first = (contentSize().width - rowWidth) / 2 + dotWidth / 2;
  for (size_t k = 0; k < dots.size(); ++k) {
    dots[k]->setPosition({first + static_cast<float>(k) * (dotWidth + kDotSpacing), dotHeight / 2});
  }
  setSelected(curPageIndex);
}

void SpaPageControl::setSelected(int index) {
  if (!indicatorEnabled) return;
  for (int k = 0; k < std::ssize(dots); ++k) {
    // An index outside the pages leaves every dot unmarked.
    if (Node* mark = dots[k]->childTagged(kSelectedMarkTag)) mark->setVisible(k == index);
  }
}
