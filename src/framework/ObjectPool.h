#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Singleton.h"

namespace qingya {

/// Instances of layouts that come and go often. A returned one is only switched off, and is handed out again
/// just as it was left.
class ObjectPool {
 public:
  /// Passes an instance of the layout `name`, active under `parent`: at once when the pool exists, otherwise
  /// after the layout has loaded, provided that the parent and the callback's owner are still there.
  static void SpawnAsyn(const std::string& name, NodeArg parent, const Callback<Node&>& endAction);
  template <class T>
  static void SpawnAsyn(const std::string& name, NodeArg parent, Callback<T&> endAction) {
    Spawn(
        name, *parent, [endAction] { return static_cast<bool>(endAction); },
        LoaderBase::WithComponent<T>(endAction));
  }

  static void Unspawn(NodeArg instance);

  /// Destroys the pool's instances and forgets it.
  static void CleanPool(const std::string& name);
  static void DeleteAllObjPool();
  /// Forgets all pools. Idle instances are destroyed now, and those in use when they come back.
  static void CleanAllObjPool();

 private:
  using SubPool = std::vector<Ref<Node>>;

  static void Spawn(const std::string& name, Node& parent, const std::function<bool()>& isWanted,
                    const Callback<Node&>& endAction);
  static Node* TakeFrom(const std::string& name, Node& parent);

  std::map<std::string, SubPool> pools;
  SubPool strays;
  LoaderBase loader;
};

/// Returns its node to the pool `time` seconds after each spawn, or earlier if it is switched off.
class DestroyMe : public Component {
 public:
  void Init(float seconds) { time = seconds; }
  void Load(LayoutReader& in) override;

 protected:
  void OnEnable() override { spawnedAt = Time::Now(); }
  void OnUpdate() override;
  void OnDisable() override;

 private:
  float time = 0.2f;
  double spawnedAt = 0;
};

}  // namespace qingya
