#pragma once

#include "data/tables/BattleRows.h"
#include "data/tables/ItemRows.h"

// The sheets of assets/tables/realm: the secret realms and what is found in them.

namespace qingya {

/// A secret realm.
struct experience_Info : TableRow {
  int ID{};
  int Level{};  // The role level that opens it.
  int State{};  // Unused.
  std::string Name, Des;
  std::string NameIcom, BG, ItemBG;  // Sprites: emblem, background, list card.
  std::string BossID;                // An F_monster_y key, for the preview.
  int BattleNum{};                   // Entering with no more battle power than this gives a warning.
  IntList monster_affix;             // The affix kinds shown for its monsters.
  TextList Award;                    // prop_mj keys, for the preview.
  IntList equip_affix;               // The affix kinds that its equipment can roll.
  QINGYA_COLUMNS(ID, Level, State, Name, Des, NameIcom, BG, ItemBG, BossID, BattleNum, monster_affix, Award,
                 equip_affix)
};

/// A node map. Each Param is a column of cells: "null", a node code, or "code-N", where N is the row of the
/// node's only predecessor.
struct experience_dt_Info : TableRow {
  int ID{};
  TextList MiJing;  // Its story paths, mijing.PathID.
  IntList Level;    // Realms in which it is drawn.
  int MapName{};    // Its secret realm.
  int Scene{};      // Unused.
  TextList Param1, Param2, Param3, Param4, Param5, Param6, Param7, Param8;
  TextList Param9, Param10, Param11, Param12, Param13, Param14, Param15, Param16;
  TextList Param17, Param18, Param19, Param20, Param21, Param22, Param23, Param24;
  QINGYA_COLUMNS(ID, MiJing, Level, MapName, Scene, Param1, Param2, Param3, Param4, Param5, Param6, Param7,
                 Param8, Param9, Param10, Param11, Param12, Param13, Param14, Param15, Param16, Param17,
                 Param18, Param19, Param20, Param21, Param22, Param23, Param24)

  /// The columns in use, in order: those whose first cell is not empty.
  std::vector<const TextList*> MapColumns() const;
};

/// The battles of one secret realm for one realm. Its rates are added to the enemies' own.
struct F_Level_mj_Info : BattleLevelRow, RateColumns {
  int MJID{};      // The secret realm.
  int MonStage{};  // The character's realm.
  int Level{};     // Unused.
  QINGYA_MORE_COLUMNS(BattleLevelRow, MJID, MonStage, Level, Crt1, Stu1, Dou1, Vam1, Eva1, Cou1, KCrt1, KStu1,
                      KDou1, KVam1, KEva1, KCou1)
};

struct F_monster_y_mj_Info : MonsterRow {};

/// The spoils of a secret realm's battle. Probability6 is the chance of a blessing; 7 to 12 weigh the
/// qualities of both item and blessing.
struct win_mj_Info : SpoilsRow {
  int Type{};  // 0 normal, 1 elite, 2 boss.
  float Probability12{};
  QINGYA_MORE_COLUMNS(SpoilsRow, Type, Probability12)

  std::vector<float> QualityWeights() const {
    return {Probability7, Probability8, Probability9, Probability10, Probability11, Probability12};
  }
};

/// A chest.
struct box_mj_Info : TableRow, QualityOdds {
  int ID{};
  int Level{};                                   // The character's realm.
  int Type{};                                    // 0 plain, 1 fine.
  float Equip{}, Skill{}, Prop{}, FairyStone{};  // Weights of the kinds; Skill counts twice.
  float Medicine{};                              // Unused.
  int FairyStone_min{}, FairyStone_max{};        // Both included.
  QINGYA_MORE_COLUMNS(QualityOdds, ID, Level, Type, Equip, Skill, Prop, FairyStone, Medicine, FairyStone_min,
                      FairyStone_max)
};

/// One kind of ware in a secret realm's shop.
struct shop_mj_Info : TableRow, QualityOdds {
  int ID{};
  int Level{};       // The character's realm.
  int Thing{};       // 1 equipment, 2 elixir, 3 system prop, 4 skill, 5 blessing.
  int Thing_n{};     // How many.
  float Multiply{};  // A factor on the price.
  float Equip{}, Medicine{}, Prop{}, Skill{}, Black{};  // Unused.
  int UpperLimit{};                                     // Unused.
  IntList ThingID;                                      // Unused.
  QINGYA_MORE_COLUMNS(QualityOdds, ID, Level, Thing, Thing_n, Multiply, Equip, Medicine, Prop, Skill, Black,
                      UpperLimit, ThingID)
};

/// A faction's skill, kept for one run. RoleLevel, type and Value are unused.
struct skill_mj_Info : TriggeredSkillRow {
  std::string Mark;  // Its faction.
  QINGYA_MORE_COLUMNS(TriggeredSkillRow, Mark)
};

/// A card in a secret realm's loot preview.
struct prop_mj_Info : TableRow {
  std::string Icon;  // Both key and sprite.
  std::string Name;
  int Quality{}, Level{};
  std::string EffectParam1, EffectParam2;  // {0} and {1} of Des.
  std::string EffectParam3;                // Unused.
  std::string Des;
  QINGYA_COLUMNS(Icon, Name, Quality, Level, EffectParam1, EffectParam2, EffectParam3, Des)
};

/// A blessing, kept for one run.
struct fate_mj_Info : TableRow {
  int ID{};
  std::string Name;
  int Level{};                                 // The realm shown on its card.
  int Type{};                                  // Its quality.
  int Lock{};                                  // Unused.
  int Price{}, Price2{};                       // In fairy stones, and in soul crystals.
  std::string Param0, Param1, Param2, Param3;  // The value of each effect; the last is only shown.
  std::string Des1;                            // {0} to {3} are the values.
  TextList Mark;                               // Its factions.
  IntList EffectType;                          // Up to three buff kinds, 1 to 22.
  std::string Icon;
  QINGYA_COLUMNS(ID, Name, Level, Type, Lock, Price, Price2, Param0, Param1, Param2, Param3, Des1, Mark,
                 EffectType, Icon)

  TextList Params() const { return {Param0, Param1, Param2, Param3}; }
};

/// A faction, joined at the start of a run.
struct faction_mj_Info : TableRow {
  std::string ID;
  std::string Name;
  int Quality{};
  int Level{};  // Unused.
  std::string Icon, Des;
  QINGYA_COLUMNS(ID, Name, Quality, Level, Icon, Des)
};

/// The odds of the faction skill draw. The key is the character's realm.
struct bless_mj_Info : TableRow, QualityOdds {
  int ID{};
  int Level{};       // Unused.
  IntList Thing_ID;  // Unused.
  QINGYA_MORE_COLUMNS(QualityOdds, ID, Level, Thing_ID)
};

/// The icon of a buff kind, 1 to 22.
struct buff_info_mj_Info : TableRow {
  int ID{};
  std::string Icon;
  QINGYA_COLUMNS(ID, Icon)
};

/// Unused.
struct fateMarkBG_Info : TableRow {
  std::string ID, Icon;
  QINGYA_COLUMNS(ID, Icon)
};

}  // namespace qingya
