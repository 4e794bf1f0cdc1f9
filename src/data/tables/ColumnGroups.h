#pragma once

#include "data/tables/TableRow.h"

namespace qingya {

/// The columns of every sheet that draws a quality: the relative weights of qualities 1 to 6.
struct QualityOdds {
  float Probability1{}, Probability2{}, Probability3{}, Probability4{}, Probability5{}, Probability6{};
  QINGYA_COLUMNS(Probability1, Probability2, Probability3, Probability4, Probability5, Probability6)

  std::vector<float> QualityWeights() const {
    return {Probability1, Probability2, Probability3, Probability4, Probability5, Probability6};
  }
};

/// The twelve battle rates of an enemy: critical hit, stun, combo, life steal, dodge and counter-attack,
/// then the resistance (K) to each.
struct RateColumns {
  float Crt1{}, Stu1{}, Dou1{}, Vam1{}, Eva1{}, Cou1{};
  float KCrt1{}, KStu1{}, KDou1{}, KVam1{}, KEva1{}, KCou1{};
  QINGYA_COLUMNS(Crt1, Stu1, Dou1, Vam1, Eva1, Cou1, KCrt1, KStu1, KDou1, KVam1, KEva1, KCou1)

  /// In the order of BattleAffixType 1 to 12.
  std::vector<float> Rates() const {
    return {Crt1, Stu1, Dou1, Vam1, Eva1, Cou1, KCrt1, KStu1, KDou1, KVam1, KEva1, KCou1};
  }
};

}  // namespace qingya
