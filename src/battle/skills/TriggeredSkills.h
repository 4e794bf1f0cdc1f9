#pragma once

#include <memory>

#include "battle/skills/SkillBase.h"

namespace qingya {

/// The `EffectType` of a `skill` or `skill_mj` row. Each is the name of a class in TriggeredSkills.cpp.
enum class SkillType {
  Null,
  WuQiBaiKe,
  FeiYanBu,
  TianYingBao,
  ZiHuangTui,
  FuYouJue,
  FanJiJue,
  YuWuShu,
  WenXinShou,
  JinGangJin,
  ZhengGangHuBi,
  NingXueShu,
  FenXueJue,
  CuiXinZhou,
  QiShaJue,
  WuGouJue,
  ShouXinJue,
  WanYangZhou,
  PanLongBian,
};

/// Null for a type without a class.
std::unique_ptr<SkillBase> CreateSkill(SkillType type);

}  // namespace qingya
