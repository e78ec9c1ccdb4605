/*
 * Fills a grid with 30 blocks in alternating colours and recolours them on a one-second timer.
 * Each block is named after its column and row, and the neighbour search looks blocks up by that
 * name, so name and position mark have to agree. The timer runs from the end of the enter
 * transition until the layer exits.
 */
#include "Classes/scenes/TestLayer.h"

#include "Classes/utils/NodraHelper3.h"

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 6;
constexpr Vec2 kGridCorner{200, 200};
constexpr const char* kLifeTimer = "updateLifeCircle";

// Unique only while both numbers have one digit: column 1, row 11 and column 11, row 1 would both
// be "111".
std::string nameOf(int column, int row) {
  return formatText("%d%d", column, row);
}

}  // namespace

bool TestLayer::loadBlocks() {
  addChild(ColorLayer::create({0, 100, 0}), 50);
  addChild(blocksLayer, 50);
  for (int k = 0; k < kColumns * kRows; ++k) {
    const int column = k % kColumns;
    const int row = k / kColumns;
    const Ref<BlockSprite> block = BlockSprite::create();
    if (!block) return false;
    block->setAnchor({0, 0});
    block->setPosition(kGridCorner +
                       block->contentSize().at({static_cast<float>(column), static_cast<float>(row)}));
    block->setPosMark(column, row);
    block->setName(nameOf(column, row));
    // Five columns make this a chequerboard: k = 5 starts row 1 in white above the black k = 0. An
    // even number of columns would give stripes.
    block->setBlockType(k % 2 == 1 ? BlockSpriteType::White : BlockSpriteType::Black);
    blocksLayer->addChild(block);
  }
  return true;
}

void TestLayer::start() {
  timers().schedule(kLifeTimer, 1, [this](float) { updateLifeCircle(); });
}

void TestLayer::stop() {
  timers().unschedule(kLifeTimer);
}

// In place: a block that has changed counts with its new colour for those after it.
void TestLayer::updateLifeCircle() {
  for (BlockSprite* block : childrenOfKind<BlockSprite>(blocksLayer.get())) {
    checkBlockState(getBoundingBlocks(*block), *block);
  }
}

std::vector<BlockSprite*> TestLayer::getBoundingBlocks(const BlockSprite& block) const {
  logDebug("==pBlock: %s====getBoundingBlocks======", block.name().c_str());
  std::vector<BlockSprite*> neighbours;
  for (int column = block.getPosMarkX() - 1; column <= block.getPosMarkX() + 1; ++column) {
    for (int row = block.getPosMarkY() - 1; row <= block.getPosMarkY() + 1; ++row) {
      // Places off the grid have no block by their name, so the corner block "00" gets three
      // neighbours and an inner one eight.
      auto* other = blocksLayer->childNamed<BlockSprite>(nameOf(column, row));
      if (!other || other == &block) continue;
      logDebug("lBlockName: %s", other->name().c_str());
      neighbours.push_back(other);
    }
  }
  logDebug("======getBoundingBlocks======");
  return neighbours;
}

void TestLayer::checkBlockState(const std::vector<BlockSprite*>& neighbours, BlockSprite& block) {
  logDebug("pBlock: %s", block.name().c_str());
  const auto isBlack = [](const BlockSprite* one) { return one->getBlockType() == BlockSpriteType::Black; };
  const auto around = std::count_if(neighbours.begin(), neighbours.end(), isBlack);
  // Black survives with two or three black neighbours, white turns black with three or more. Five
  // around a black block turn it white, five around a white one turn it black.
  const bool lives = isBlack(&block) ? around == 2 || around == 3 : around >= 3;
  block.setBlockType(lives ? BlockSpriteType::Black : BlockSpriteType::White);
}
