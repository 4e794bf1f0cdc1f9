/*
 * Keeps one pooled object per slot, with `request` standing for the whole stay: while it exists
 * another show is ignored, and resetting it drops a spawn still under way.
 */
#include "battle/screens/PooledSlot.h"

#include "framework/ObjectPool.h"

namespace qingya {

void PooledSlot::Show(const std::string& key, NodeArg parent, const Callback<Node&>& arrived) {
  if (request) return;
  request = std::make_unique<Object>();
  ObjectPool::SpawnAsyn(key, parent, Bind(request.get(), [this, arrived](Node& spawned) {
                          instance = spawned;
                          arrived(spawned);
                        }));
}

void PooledSlot::Hide() {
  request.reset();
  if (const Ref<Node> shown = std::exchange(instance, nullptr)) ObjectPool::Unspawn(shown);
}

}  // namespace qingya
