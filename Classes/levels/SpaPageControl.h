// A shelf of drag tools in pages as wide as the screen. The pages follow a sideways swipe and snap to the
// nearest one when the finger lifts, and a row of dots can show which is current. A drag that starts
// steeply takes the tool under the finger off the shelf instead. The tools may come from a property list:
// an array of pages, each an array of tools, each a dictionary of texts.
#pragma once

#include <string>
#include <vector>

#include "Classes/levels/SpaTool.h"

class SpaPageControl final : public ColorLayer {
 public:
  // As wide as the visible area, and placed by its middle.
  static Ref<SpaPageControl> create(float height);

  bool initPages(float height);

  // Adds the file's tools, page by page, and lists them in `outTools`. An entry without "defaultImg" is
  // logged and skipped; any other key that it lacks leaves the tool's own default.
  void loadToolConfig(const std::string& file, std::vector<Ref<SpaTool>>& outTools);
  // On that page, or on a new one at the end when there is no such page.
  void addTool(const Ref<SpaTool>& tool, int pageIndex);
  void addTool(const Ref<SpaTool>& tool);
  void addToolToPage(const Ref<SpaTool>& tool, Layer& page);

  // A dot for each page. Without the dot's picture there is no indicator.
  void setIndicate(const std::string& dotImage, const std::string& dotSelectedImage);

  // Snaps to that page in a fifth of a second; ignored outside the pages.
  void scrollToPage(int index);
  int getCurPageIndex() const { return curPageIndex; }
  int getPageCount() const { return static_cast<int>(pages.size()); }
  const std::vector<Ref<Layer>>& getPages() const { return pages; }
  float getPositionXByIndex(int index) const { return contentSize().width * (index - curPageIndex); }
  void setSelected(int index);

  void onEnter() override;

  // ---- The steps of its touches, its snap and its layout.

  Ref<Layer> createPage();
  bool canDragTool(Vec2 delta) const;
  bool maskTouchBegin(const Touch& touch);
  void maskTouchMove(const Touch& touch);
  void maskTouchEnd(const Touch& touch);
  void handleMoveLogic(const Touch& touch);
  void handleReleaseLogic(const Touch& touch);
  bool scrollPages(float offset);
  void movePages(float offset);
  void autoScroll(float seconds);
  void pageTurningEvent() { setSelected(curPageIndex); }
  void doLayout();
  void updateAllPagesSize();
  void updateAllPagesPosition();
  void updateBoundaryPages();
  static float getLeftBoundary(const Layer& page);
  static float getRightBoundary(const Layer& page);
  void addDot();
  void updateIndicate();

 private:
  Transform computeTransform() const override { return Node::computeTransform(); }
  // Lays the pages out first, and draws nothing while it is hidden.
  void drawTree(DrawList& list, const Transform& toWorld, float opacity) override;
  void tick(float seconds) override;

  std::vector<Ref<Sprite>> dots;
  std::string dotImage;
  std::string dotSelectedImage;
  float dotWidth = 0;
  float dotHeight = 0;
  bool indicatorEnabled = false;
  bool multiPage = false;
  Ref<Layer> touchLayer;
  SpaTool* draggingTool = nullptr;
  std::vector<Ref<Layer>> pages;
  std::vector<Ref<SpaTool>> shelfTools;
  bool firstMove = true;
  bool autoScrolling = false;
  float autoScrollDistance = 0;
  float autoScrollSpeed = 0;
  int autoScrollDirection = 0;  // 0 left, 1 right
  int curPageIndex = 0;
  int touchMoveDirection = 0;  // 0 left, 1 right
  Layer* leftBoundaryPage = nullptr;
  Layer* rightBoundaryPage = nullptr;
  // How far the strip of pages may go: their computed edges stop here.
  const float leftBoundary = 0;
  const float rightBoundary = 0;
  bool layoutDirty = false;
};
