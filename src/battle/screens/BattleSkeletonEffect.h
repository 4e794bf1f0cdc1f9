#pragma once

#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/MonoBase.h"
#include "framework/SkeletonAnimExtension.h"

namespace qingya {

/// A pooled effect that plays from its start at every spawn. One that plays once returns to the pool by
/// itself.
class BattleSkeletonEffect : public MonoBase {
 public:
  void Recycl();
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Ref<SkeletonGraphic> anim;
  EffectPlayType playType = EffectPlayType::Once;
  std::string defaultName = "animation";
};

}  // namespace qingya
