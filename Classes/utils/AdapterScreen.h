// Fits the design area into any screen without distortion or bars: it sits centred, and what is left over on
// the longer axis becomes a margin on both sides.
#pragma once

#include "Classes/EngineApi.h"
#include "Classes/utils/SingleTon.h"

// What a coordinate is measured from: the centred design area, or an edge of the screen.
enum BorderType : unsigned {
  kBorderDesign = 1,
  kBorderLeft = 2,
  kBorderRight = 4,
  kBorderTop = 8,
  kBorderBottom = 16,
};

enum kRelativeLocationType : unsigned {
  kRelativeLeft = 1,
  kRelativeAbove = 2,
  kRelativeRight = 4,
  kRelativeBelow = 8,
};

class AdapterScreen final : public SingleTon<AdapterScreen> {
 public:
  void setUpScreenAdapter(float width, float height);

  static void setExactPosition(Node* node, float x, float y, Vec2 anchor, BorderType xType, BorderType yType);
  // Puts the node's facing edge `gap` points from that of its sibling `reference`. Scales are ignored.
  static Vec2 setPositionByNode(Node* node, Node* reference, float gap, kRelativeLocationType where);
  // In the node's own space.
  static Vec2 getCenterFromNode(Node* node, int dx, int dy);

  Vec2 designOffset;  // from the screen's lower left corner to the design area's
  Size designSize;
};

Vec2 _G_GetPosition(float x, float y, BorderType xType = kBorderDesign, BorderType yType = kBorderDesign);
void _G_SetPosition(Node* node, float x, float y, BorderType xType = kBorderDesign,
                    BorderType yType = kBorderDesign);

// The middle of the design area, and so of the screen, as a world point.
Vec2 screenCentre();

// The largest scale at which the design area fits into the frame.
float fittingScale(Size frame, Size design);
