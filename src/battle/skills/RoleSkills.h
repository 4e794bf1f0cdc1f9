#pragma once

#include <memory>

#include "battle/skills/RoleSkillBase.h"

namespace qingya {

/// The `EffectType` of a `role_skill` row. Each is the name of a class in RoleSkills.cpp.
enum class RoleSkillType {
  Null,
  LingZhan,
  LingQiHuDun,
  TiaoXi,
  ZhongDiaoDaJi,
  KangFen,
  LingQiLianZhan,
  LieDiZhongJi,
  LingYou,
  BaoYuanShouYi,
  ChengFengErQi,
  ZhenQiHuTi,
  PoSuiYiJi,
  HuiMieDaJi,
  ShengShengBuXi,
  LeiTingYiJi,
  ChuanTouDaJi,
  KuangNv,
  ChaoJingZhun,
};

/// Null for a type without a class.
std::unique_ptr<RoleSkillBase> CreateRoleSkill(RoleSkillType type);

}  // namespace qingya
