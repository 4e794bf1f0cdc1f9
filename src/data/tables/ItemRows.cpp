/*
 * Looks up prices, stats and affix rates by quality. The sheets spread the six qualities over
 * separate columns; each method lays its columns out as an array with one entry per quality, and
 * AtQuality picks the entry.
 */
#include "data/tables/ItemRows.h"

namespace qingya {
namespace {

// The lists below must have this many entries: a longer one does not compile, but a shorter one
// would silently read as zeros at the end.
constexpr int kQualityCount = 6;

// Callers name T because it cannot be deduced from the nested braces of the stat and rate lists.
template <class T>
T AtQuality(int quality, const T (&values)[kQualityCount]) {
  // Quality 3 reads values[2], while 0 or 7 gives an empty T, which is 0 for a price.
  return quality >= 1 && quality <= kQualityCount ? values[quality - 1] : T{};
}

}  // namespace

int equip_Info::PriceAt(int quality) const {
  return AtQuality<int>(quality, {Price1, Price2, Price3, Price4, Price5, Price6});
}

// Quality 1 has the columns without a number, so 1 reads Attack and 2 reads Attack2.
EquipStatCells equip_Info::StatsAt(int quality) const {
  return AtQuality<EquipStatCells>(quality, {{Attack, HP, Defense, Speed},
                                             {Attack2, HP2, Defense2, Speed2},
                                             {Attack3, HP3, Defense3, Speed3},
                                             {Attack4, HP4, Defense4, Speed4},
                                             {Attack5, HP5, Defense5, Speed5},
                                             {Attack6, HP6, Defense6, Speed6}});
}

// The cells are matched by position, so their order must follow the fields of AffixRates.
AffixRates AttackAffixRow::RatesAt(int quality) const {
  return AtQuality<AffixRates>(quality, {{Crt1, Stu1, Dou1, Vam1, Eva1, Cou1},
                                         {Crt2, Stu2, Dou2, Vam2, Eva2, Cou2},
                                         {Crt3, Stu3, Dou3, Vam3, Eva3, Cou3},
                                         {Crt4, Stu4, Dou4, Vam4, Eva4, Cou4},
                                         {Crt5, Stu5, Dou5, Vam5, Eva5, Cou5},
                                         {Crt6, Stu6, Dou6, Vam6, Eva6, Cou6}});
}

// Resistances come back in the same type as the attack rates, in the same order; only the row
// asked tells them apart.
AffixRates equip_affix_kx_Info::RatesAt(int quality) const {
  return AtQuality<AffixRates>(quality, {{KCrt1, KStu1, KDou1, KVam1, KEva1, KCou1},
                                         {KCrt2, KStu2, KDou2, KVam2, KEva2, KCou2},
                                         {KCrt3, KStu3, KDou3, KVam3, KEva3, KCou3},
                                         {KCrt4, KStu4, KDou4, KVam4, KEva4, KCou4},
                                         {KCrt5, KStu5, KDou5, KVam5, KEva5, KCou5},
                                         {KCrt6, KStu6, KDou6, KVam6, KEva6, KCou6}});
}

}  // namespace qingya
