// The same screen adaptation as `AdapterScreen`, for placing design points that stick to the screen's edges.
#pragma once

#include "Classes/EngineApi.h"

namespace namespaceQV {

class QVVisibleRect final {
 public:
  static constexpr const char* kRetainOffsetEvent = "NotifyRetainOffset";

  static void setupVisibleRect(Size frame, Size design);

  // The point keeps its distance from each edge that is flagged, or else from the centre.
  static Vec2 getRealPositionForDesignPosition(Vec2 point, bool top, bool bottom, bool left, bool right);
  static void setPosition(Node* node, Vec2 point, bool top, bool bottom, bool left, bool right);
  static void setPosition(Node* node, float x, float y, bool top, bool bottom, bool left, bool right);

  static Vec2 getDesignCeneter() { return designSize.centre(); }
  static Size getFrameSize() { return frameSize; }
  static Size getDesignSize() { return designSize; }
  static Size getRealDesignSize() { return realDesignSize; }
  static float getRealDesignScale() { return realDesignScale; }
  static Vec2 getDesignOffset() { return realDesignSize.centre() - designSize.centre(); }
  static Vec2 getPointOfSceneLeftBottom();
  static Vec2 getPointOfSceneRightUp();

  // Takes the margins to keep clear in pixels, keeps them in points, and sends `kRetainOffsetEvent`.
  static void initRetainOffset(int left, int top, int right, int bottom);
  static int getRetainOffsetTop() { return retainOffset.top; }

 private:
  struct Margins {
    int left;
    int top;
    int right;
    int bottom;
  };

  static inline Size frameSize;
  static inline Size designSize;
  static inline Size realDesignSize;
  static inline float realDesignScale = 1;
  static inline Margins retainOffset;
};

}  // namespace namespaceQV

using namespaceQV::QVVisibleRect;
