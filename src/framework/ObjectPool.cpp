/*
 * Hands out and takes back layout instances through one pool per layout name, all held by the
 * run's single `ObjectPool`. `Spawn` loads the layout first when it has no pool; `TakeFrom` then
 * reuses an idle instance or builds one, and `Unspawn` switches it off again. `DestroyMe` makes
 * that return happen by itself.
 */
#include "framework/ObjectPool.h"

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(DestroyMe);

void ObjectPool::SpawnAsyn(const std::string& name, NodeArg parent, const Callback<Node&>& endAction) {
  Spawn(
      name, *parent, [endAction] { return static_cast<bool>(endAction); }, endAction);
}

void ObjectPool::Spawn(const std::string& name, Node& parent, const std::function<bool()>& isWanted,
                       const Callback<Node&>& endAction) {
  ObjectPool& self = RunLocal<ObjectPool>();
  // Parent and `isWanted` are tested inside the lambda, because either may have changed by the
  // time the load ends.
  const auto spawn = [=, parent = Ref(parent)] {
    if (Node* instance = parent && isWanted() ? TakeFrom(name, *parent) : nullptr) endAction(*instance);
  };
  if (self.pools.contains(name)) return spawn();
  self.loader.Load<Layout>(name, [spawn](const std::shared_ptr<const Layout>& layout) {
    if (layout) spawn();
  });
}

Node* ObjectPool::TakeFrom(const std::string& name, Node& parent) {
  auto& pools = RunLocal<ObjectPool>().pools;
  // Empty references must go first, since `isIdle` dereferences every entry.
  if (std::erase(pools[name], Ref<Node>()) > 0) Log::Info("被意外删除{}", name);
  const auto isIdle = [](const Ref<Node>& node) { return !node->IsActive() && !node->IsDestroyed(); };
  const auto idle = std::ranges::find_if(pools[name], isIdle);
  if (idle == pools[name].end()) {
    Node* made = Layout::Instantiate(name, parent);
    if (made) pools[name].emplace_back(made);
    return made;
  }
  Node& reused = **idle;
  // The parent is set before the switch-on, so that the node becomes active in its new place.
  reused.SetParent(parent);
  reused.SetActive(true);
  return &reused;
}

void ObjectPool::Unspawn(NodeArg instance) {
  ObjectPool& self = RunLocal<ObjectPool>();
  const Ref<Node> returned = *instance;
  const auto holdsIt = [&](const auto& pool) { return std::ranges::count(pool.second, returned) > 0; };
  // A stray has no pool to wait in, so it is destroyed. A node found in neither place is left as
  // it is.
  if (std::erase(self.strays, returned) > 0) {
    instance->Destroy();
  } else if (std::ranges::none_of(self.pools, holdsIt)) {
    return Log::Info("没找到池子");
  }
  instance->SetActive(false);
}

void ObjectPool::CleanPool(const std::string& name) {
  // The pool leaves the map before its instances are destroyed, so nothing that a destroy sets off
  // can find it there.
  const auto pool = RunLocal<ObjectPool>().pools.extract(name);
  if (!pool) return;
  for (const Ref<Node>& instance : pool.mapped()) {
    if (instance) instance->Destroy();
  }
}

void ObjectPool::DeleteAllObjPool() {
  auto& pools = RunLocal<ObjectPool>().pools;
  while (!pools.empty()) CleanPool(std::string(pools.begin()->first));
}

void ObjectPool::CleanAllObjPool() {
  ObjectPool& self = RunLocal<ObjectPool>();
  std::erase(self.strays, Ref<Node>());
  for (auto& [name, pool] : self.pools) {
    const auto isInUse = [](const Ref<Node>& instance) { return instance && instance->IsActive(); };
    // Must come before the erase. Of three instances with one active, that one moves to `strays`
    // and the other two are destroyed below.
    std::ranges::copy_if(pool, std::back_inserter(self.strays), isInUse);
    std::erase_if(pool, isInUse);
  }
  DeleteAllObjPool();
}

void DestroyMe::Load(LayoutReader& in) { in.Read("time", time); }

void DestroyMe::OnUpdate() {
  if (Time::Now() - spawnedAt >= static_cast<double>(time)) ObjectPool::Unspawn(this);
}

void DestroyMe::OnDisable() {
  if (GetNode().IsActive()) ObjectPool::Unspawn(this);
}

}  // namespace qingya
