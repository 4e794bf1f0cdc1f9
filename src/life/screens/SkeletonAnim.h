#pragma once

#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/MonoBase.h"
#include "framework/SkeletonAnimExtension.h"

// Skeletons that layouts place. Each plays the first `SkeletonGraphic` on or below its node.

namespace qingya {

/// The glow behind the blind box: it idles, or plays its opening once.
class BoxBgAnim : public MonoBase {
 public:
  void Idle() { PlayAnim(idle, true); }
  void Open() { PlayAnim(openName, false); }

  void Load(LayoutReader& in) override;

 protected:
  Ref<SkeletonGraphic> anim;
  std::string openName, idle;

 private:
  void PlayAnim(const std::string& animName, bool isLoop);
};

/// The blind box or a chest, which also tells when it has opened.
class BoxAnim : public BoxBgAnim {
 public:
  void Open(Action opened);

 protected:
  void OnCreate() override;

 private:
  void Complete(const std::string& animName);

  Action finish;
};

/// An effect that plays from its start whenever it is switched on. One that plays once may switch itself off
/// at its end, or go back to its pool when it was spawned from one.
class SkeletonAnim : public MonoBase {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Complete();

  Ref<SkeletonGraphic> anim;
  EffectPlayType playType = EffectPlayType::Once;
  bool isAutoClose = false;
  bool isPooled = false;
  std::string defaultName;
};

}  // namespace qingya
