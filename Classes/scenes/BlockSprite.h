// One cell of `TestLayer`'s grid.
#pragma once

#include "Classes/EngineApi.h"

// A sprite that remembers its grid position and its state, where setting the state also sets the
// tint.
enum class BlockSpriteType { Black, White };  // alive, and empty

class BlockSprite final : public Sprite {
 public:
  static Ref<BlockSprite> create() { return make<BlockSprite>(); }

  bool init() override {
    // Without the picture `init` reports failure.
    setFrame(SpriteFrame::load("block.png"));
    return frame() != nullptr;
  }

  BlockSpriteType getBlockType() const { return blockType; }
  void setBlockType(BlockSpriteType type) {
    blockType = type;
    // State and tint change together here, so change the state through this method and not by
    // colouring the sprite.
    setColor(type == BlockSpriteType::Black ? kBlack : kWhite);
  }

  // Its column and row.
  int getPosMarkX() const { return posMarkX; }
  int getPosMarkY() const { return posMarkY; }
  void setPosMark(int x, int y) {
    posMarkX = x;
    posMarkY = y;
  }

 private:
  int posMarkX = 0;
  int posMarkY = 0;
  BlockSpriteType blockType = BlockSpriteType::Black;
};
