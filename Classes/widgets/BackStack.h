// Every open cover, in the order in which they were made. Only the topmost may close.
#pragma once

#include "Classes/utils/SingleTon.h"
#include "Classes/widgets/CoverStack.h"

class CoverLayer;

class BackStack final : public SingleTon<BackStack> {
 public:
  void pushBackLayer(CoverLayer* cover) { covers.push(cover); }
  CoverLayer* popBackLayer() { return covers.pop(); }
  CoverLayer* getTopBackLayer() const { return covers.top(); }
  void removeBackLayer(CoverLayer* cover) { covers.remove(cover); }

 private:
  CoverStack<CoverLayer> covers;
};
