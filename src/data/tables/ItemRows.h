#pragma once

#include <array>

#include "data/tables/ColumnGroups.h"

// The sheets of assets/tables/items: what a character finds, wears and buys.

namespace qingya {

/// What a piece of equipment adds at one quality.
struct EquipStatCells {
  int attack = 0, hp = 0, defense = 0, speed = 0;
};

/// Critical hit, stun, combo, life steal, dodge and counter-attack, or the resistances to them.
using AffixRates = std::array<float, 6>;

/// A piece of equipment. A digit at the end of a column is the quality; none means 1.
struct equip_Info : TableRow {
  int ID{};
  std::string Name;
  int Level{};               // Its realm.
  int Type{};                // Its slot, an EquipType.
  int AffixGj{}, AffixKx{};  // Its rows in the attack and resistance affix sheets.
  int Price1{}, Price2{}, Price3{}, Price4{}, Price5{}, Price6{};  // In fairy stones.
  int Price7{};                                                    // In soul crystals.
  int Sell{};
  int Attack{}, HP{}, Defense{}, Speed{};
  int Attack2{}, HP2{}, Defense2{}, Speed2{};
  int Attack3{}, HP3{}, Defense3{}, Speed3{};
  int Attack4{}, HP4{}, Defense4{}, Speed4{};
  int Attack5{}, HP5{}, Defense5{}, Speed5{};
  int Attack6{}, HP6{}, Defense6{}, Speed6{};
  std::string Icon;
  std::string ShineIcon, IconZ;  // Sprites: the piece as worn, and a magic circle in battle.
  std::string Music;             // A weapon's sound.
  int WeaponType{};              // A weapon's motion.
  QINGYA_COLUMNS(ID, Name, Level, Type, AffixGj, AffixKx, Price1, Price2, Price3, Price4, Price5, Price6,
                 Price7, Sell, Attack, HP, Defense, Speed, Attack2, HP2, Defense2, Speed2, Attack3, HP3,
                 Defense3, Speed3, Attack4, HP4, Defense4, Speed4, Attack5, HP5, Defense5, Speed5, Attack6,
                 HP6, Defense6, Speed6, Icon, ShineIcon, IconZ, Music, WeaponType)

  /// Both are zero for a quality outside 1 to 6.
  int PriceAt(int quality) const;
  EquipStatCells StatsAt(int quality) const;
};

/// The looks of a quality, 1 to 6.
struct EquipLevelInfo_Info : TableRow {
  int ID{};
  std::string Name;
  std::string BGImage, SkillBGImage, MainSkillImage,
      SystemImage;                               // Frames: item, skill, main skill, draw shop.
  std::string RoleSkillBg, MjSkillBg, MjItemBg;  // Skill card, blessing card and its frame.
  std::string MjColor;                           // A blessing's name, as #rrggbb.
  QINGYA_COLUMNS(ID, Name, BGImage, SkillBGImage, MainSkillImage, SystemImage, RoleSkillBg, MjSkillBg,
                 MjItemBg, MjColor)
};

/// The values of attack affixes. The digit is the quality.
struct AttackAffixRow : TableRow {
  int ID{};
  float Crt1{}, Stu1{}, Dou1{}, Vam1{}, Eva1{}, Cou1{};
  float Crt2{}, Stu2{}, Dou2{}, Vam2{}, Eva2{}, Cou2{};
  float Crt3{}, Stu3{}, Dou3{}, Vam3{}, Eva3{}, Cou3{};
  float Crt4{}, Stu4{}, Dou4{}, Vam4{}, Eva4{}, Cou4{};
  float Crt5{}, Stu5{}, Dou5{}, Vam5{}, Eva5{}, Cou5{};
  float Crt6{}, Stu6{}, Dou6{}, Vam6{}, Eva6{}, Cou6{};
  QINGYA_COLUMNS(ID, Crt1, Stu1, Dou1, Vam1, Eva1, Cou1, Crt2, Stu2, Dou2, Vam2, Eva2, Cou2, Crt3, Stu3, Dou3,
                 Vam3, Eva3, Cou3, Crt4, Stu4, Dou4, Vam4, Eva4, Cou4, Crt5, Stu5, Dou5, Vam5, Eva5, Cou5,
                 Crt6, Stu6, Dou6, Vam6, Eva6, Cou6)

  /// Zeros for a quality outside 1 to 6.
  AffixRates RatesAt(int quality) const;
};

struct equip_affix_gj_Info : AttackAffixRow {};
/// For the third affix of a piece, which only secret realms give.
struct equip_affix_gj_mj_Info : AttackAffixRow {};

/// The values of resistance affixes. The digit is the quality.
struct equip_affix_kx_Info : TableRow {
  int ID{};
  float KCrt1{}, KStu1{}, KDou1{}, KVam1{}, KEva1{}, KCou1{};
  float KCrt2{}, KStu2{}, KDou2{}, KVam2{}, KEva2{}, KCou2{};
  float KCrt3{}, KStu3{}, KDou3{}, KVam3{}, KEva3{}, KCou3{};
  float KCrt4{}, KStu4{}, KDou4{}, KVam4{}, KEva4{}, KCou4{};
  float KCrt5{}, KStu5{}, KDou5{}, KVam5{}, KEva5{}, KCou5{};
  float KCrt6{}, KStu6{}, KDou6{}, KVam6{}, KEva6{}, KCou6{};
  QINGYA_COLUMNS(ID, KCrt1, KStu1, KDou1, KVam1, KEva1, KCou1, KCrt2, KStu2, KDou2, KVam2, KEva2, KCou2,
                 KCrt3, KStu3, KDou3, KVam3, KEva3, KCou3, KCrt4, KStu4, KDou4, KVam4, KEva4, KCou4, KCrt5,
                 KStu5, KDou5, KVam5, KEva5, KCou5, KCrt6, KStu6, KDou6, KVam6, KEva6, KCou6)

  /// Zeros for a quality outside 1 to 6.
  AffixRates RatesAt(int quality) const;
};

/// The weights of the six affix kinds, for one slot and family.
struct equip_affix_fb_Info : TableRow {
  int ID{};
  int Type1{};  // An EquipType.
  int Type2{};  // 0 attack affixes, 1 resistances.
  float Crt1{}, Stu1{}, Dou1{}, Vam1{}, Eva1{}, Cou1{};
  QINGYA_COLUMNS(ID, Type1, Type2, Crt1, Stu1, Dou1, Vam1, Eva1, Cou1)

  std::vector<float> KindWeights() const { return {Crt1, Stu1, Dou1, Vam1, Eva1, Cou1}; }
};

/// The weights of how many affixes a piece gets. The key is its quality.
struct AffixCountRow : TableRow {
  int ID{};
  std::string Name;                    // Unused.
  float affix0{}, affix1{}, affix2{};  // An affix0 of exactly 1 means never an affix.
  QINGYA_COLUMNS(ID, Name, affix0, affix1, affix2)
};

struct equip_affix_gl_Info : AffixCountRow {};
/// For pieces found in a secret realm.
struct equip_affix_gl_mj_Info : AffixCountRow {
  float affix3{};
  QINGYA_MORE_COLUMNS(AffixCountRow, affix3)
};

/// The name and description of a BattleAffixType.
struct equip_affix_name_Info : TableRow {
  int ID{};
  std::string AttackName, DefenseDes;
  QINGYA_COLUMNS(ID, AttackName, DefenseDes)
};

/// An elixir, talisman or other consumable.
struct prop_Info : TableRow {
  int ID{};
  std::string Name;
  int Quality{};
  int Type{};        // A PropType.
  int Level{};       // The realm shown on its card.
  int Use{};         // 1 hides the use button.
  int EffectType{};  // A PropEffectType.
  std::string EffectParam1, EffectParam2, EffectParam3;
  std::string Des;              // {0} to {2} are the effect's values.
  IntList RoleLevel;            // Realms in which it is drawn; a lone 0 means all.
  int BuyPrice{}, BuyPrice2{};  // In fairy stones, and in soul crystals.
  std::string Icon;
  int Now{}, Price{};  // Unused.
  QINGYA_COLUMNS(ID, Name, Quality, Type, Level, Use, EffectType, EffectParam1, EffectParam2, EffectParam3,
                 Des, RoleLevel, BuyPrice, BuyPrice2, Icon, Now, Price)
};

/// A skill that something in battle triggers: one that is worn, or one won in a secret realm.
struct TriggeredSkillRow : TableRow {
  int ID{};
  int Quality{};
  std::string Name;
  int EffectType{};       // A SkillType.
  int Price{}, Price2{};  // In fairy stones, and in soul crystals.
  int Level{};            // The realm needed to wear it.
  IntList RoleLevel;      // Realms in which it is drawn.
  std::string Des1;       // {0} to {3} are Param1 to Param4.
  int type{};             // Its slot, a SkillPartType.
  IntList TriggerObject;  // Whose deed triggers it: 0 anyone's, 1 its own, 2 the enemy's.
  int TriggerType{};      // A SkillTriggerType.
  std::string Param1, Param2, Param3, Param4;
  std::string Icon;
  float Value{};                                 // Its share in battle power, when worn.
  std::string GradeLevel, Des2, Param5, Param7;  // Unused.
  int Param6{};                                  // Unused.
  QINGYA_COLUMNS(ID, Quality, Name, EffectType, Price, Price2, Level, RoleLevel, Des1, type, TriggerObject,
                 TriggerType, Param1, Param2, Param3, Param4, Icon, Value, GradeLevel, Des2, Param5, Param7,
                 Param6)

  TextList Params() const { return {Param1, Param2, Param3, Param4}; }
};

struct skill_Info : TriggeredSkillRow {
  int Sell{};
  QINGYA_MORE_COLUMNS(TriggeredSkillRow, Sell)
};

/// A main skill, fired when the anger bar is full.
struct role_skill_Info : TableRow {
  int ID{};
  int SkillStage{};   // Its quality.
  int EffectType{};   // A RoleSkillType.
  IntList RoleLevel;  // Realms in which it is offered.
  int Level{};        // The realm shown on its card.
  std::string SkillName;
  std::string Des;  // {0} to {3} are Param1 to Param4.
  std::string Param1, Param2, Param3, Param4;
  std::string Icon;
  std::string Des2, Param5, Param6, Param7;  // Unused.
  QINGYA_COLUMNS(ID, SkillStage, EffectType, RoleLevel, Level, SkillName, Des, Param1, Param2, Param3, Param4,
                 Icon, Des2, Param5, Param6, Param7)

  TextList Params() const { return {Param1, Param2, Param3, Param4}; }
};

/// The blind box of a realm. A kind whose counter has reached its mandatory interval comes first; failing
/// that, one that has reached its again interval.
struct box_Info : TableRow, QualityOdds {
  int ID{};
  float Drama{}, Equip{}, Medicine{}, Skill{}, Prop{};   // Weights of the kinds.
  int AgainInterval{}, MandatoryInterval{};              // Of the story kind.
  int SharedAgainInterval{}, SharedMandatoryInterval{};  // Of the four item kinds.
  float Main{}, Lover{}, Friend{}, FairyStone{};         // Unused.
  int Level{}, FairyStoneCount{};                        // Unused.
  QINGYA_MORE_COLUMNS(QualityOdds, ID, Drama, Equip, Medicine, Skill, Prop, AgainInterval, MandatoryInterval,
                      SharedAgainInterval, SharedMandatoryInterval, Main, Lover, Friend, FairyStone, Level,
                      FairyStoneCount)
};

/// The wandering merchant of a realm.
struct shop_Info : TableRow, QualityOdds {
  int ID{};
  float Equip{}, Medicine{}, Prop{}, Skill{};  // Weights of what he deals in.
  int UpperLimit{};                            // Unused.
  QINGYA_MORE_COLUMNS(QualityOdds, ID, Equip, Medicine, Prop, Skill, UpperLimit)
};

/// The sprites of the merchant's stall: 1 skills, 2 equipment, 3 elixirs, 4 props.
struct shopStyle_Info : TableRow {
  int ID{};
  std::string Bg, Title, Role;
  QINGYA_COLUMNS(ID, Bg, Title, Role)
};

/// A line of the system shop's keeper.
struct dialogue_Info : TableRow {
  int ID{};
  std::string Des;
  int Type{};  // Only group 1 is spoken.
  QINGYA_COLUMNS(ID, Des, Type)
};

/// A tier of the draw shop.
struct m_goldfinger_Info : TableRow, QualityOdds {
  int ID{};
  int Level{};                     // The tier, or realm, that it serves.
  int Type{};                      // A RandomGameItemType.
  int Money{};                     // Soul crystals for a draw.
  int namber{};                    // Draws that open the next tier.
  float Equip{}, Skill{}, prop{};  // Weights of the kinds.
  QINGYA_MORE_COLUMNS(QualityOdds, ID, Level, Type, Money, namber, Equip, Skill, prop)
};

}  // namespace qingya
