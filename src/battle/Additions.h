#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/BattleInfo.h"

namespace qingya {

enum class AdditionType {
  Attack,
  Crit,
  CritDamage,
  Dodge,
  Defense,
  Suck,
  Stun,
  Heal,
  FightBack,
  BackDamage,
  DamageReduction,
};

/// One buff or debuff. It is known by its object: whoever adds it keeps the pointer, and removes it by that.
struct AdditionInfo {
  AdditionType type = AdditionType::Attack;
  float ratio = 0;

  /// "攻击+15%".
  std::string Describe() const;
};

using AdditionPtr = std::shared_ptr<AdditionInfo>;

inline AdditionPtr MakeAddition(AdditionInfo info) { return std::make_shared<AdditionInfo>(info); }

/// A fighter's stats with its additions counted in.
struct EffectiveStats : BattleInfo {
  static constexpr float kBaseCritDamage = 2;

  float critDamage = kBaseCritDamage;
  float heal = 1;        ///< The factor on all healing.
  float backDamage = 0;  ///< The share of a blow that is thrown back.
};

/// The base stats of a fighter and the additions on them. The sums are worked out again only when they are
/// read after a change.
class Additions {
 public:
  Additions() = default;
  explicit Additions(const BattleInfo& baseStats) : battleInfo(baseStats) {}

  /// An addition that is already there counts once, at the ratio that it has now.
  void Add(const AdditionPtr& info);
  void Remove(const AdditionPtr& info);
  bool Has(AdditionType type) const;

  const BattleInfo& Base() const { return battleInfo; }
  EffectiveStats Effective();

 private:
  void ComputeBattleData();

  BattleInfo battleInfo;
  EffectiveStats tempInfo;
  std::map<AdditionType, std::vector<AdditionPtr>> additionInfos;
  bool isChange = true;
};

}  // namespace qingya
