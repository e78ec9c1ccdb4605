/*
 * Keeps one queue per type, made on first use. Objects return oldest first, and the pool gives up
 * its reference.
 */
#include "Classes/levels/ObjectPool.h"

Ref<Node> ObjectPool::requestObject(int type) {
  std::deque<Ref<Node>>& pool = pools[type];
  if (pool.empty()) return nullptr;
  Ref<Node> object = std::move(pool.front());
  pool.pop_front();
  return object;
}

void ObjectPool::recycleObject(int type, Ref<Node> object) {
  if (!object) return logAssert("Argument must be non-nil");
  pools[type].push_back(std::move(object));
}
