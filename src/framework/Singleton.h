#pragma once

#include "engine/scene/Scene.h"
#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"
#include "engine/system/Time.h"
#include "framework/MonoBase.h"

namespace qingya {

/// A plain object of which a run has exactly one, made on first use.
template <class T>
class CSingleton {
 public:
  static T& Instance() { return RunLocal<T>(); }
};

/// A component of which the scene has at most one; of two, the newer wins. `T` needs `QINGYA_COMPONENT`.
template <class T>
class MonoSingleton : public MonoBase {
 public:
  /// Finds or creates the instance. Empty only in the frame in which the last one was destroyed.
  static Ref<T> Instance() {
    State& state = RunLocal<State>();
    if (state.instance || state.destroyedInFrame == Time::FrameCount()) return state.instance;
    state.instance = Scene::Instance().FindLive<T>();
    if (!state.instance) {
      Log::Info("直接创建新游戏物体");
      Scene::Instance().Root().AddChild(ComponentRegistry::NameOf(typeid(T))).AddComponent<T>();
    }
    return state.instance;
  }

  /// The instance if there is one; never creates it.
  static Ref<T> Existing() { return RunLocal<State>().instance; }

 protected:
  void OnCreate() override {
    Ref<T>& instance = RunLocal<State>().instance;
    if (instance && instance.Get() != this && !instance->GetNode().IsDestroyed()) {
      instance->GetNode().Destroy();
      Log::Error("有重复单例的游戏物体{}{}", GetNode().name, ComponentRegistry::NameOf(typeid(T)));
    }
    instance = static_cast<T*>(this);
  }

  void OnDestroy() override {
    RunLocal<State>().destroyedInFrame = Time::FrameCount();
    MonoBase::OnDestroy();
  }

 private:
  struct State {
    Ref<T> instance;
    int destroyedInFrame = -1;
  };
};

}  // namespace qingya
