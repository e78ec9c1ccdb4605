// Nodes that have left the scene, kept by a number for their kind so that they can be used again.
#pragma once

#include <deque>
#include <map>

#include "Classes/EngineApi.h"
#include "Classes/utils/SingleTon.h"

class ObjectPool final : public SingleTon<ObjectPool> {
 public:
  // The one that was recycled first; empty when there is none.
  Ref<Node> requestObject(int type);
  void recycleObject(int type, Ref<Node> object);
  // Frees every pooled object that nobody else holds.
  void purgePool() { pools.clear(); }

 private:
  std::map<int, std::deque<Ref<Node>>> pools;
};
