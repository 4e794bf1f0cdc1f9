#pragma once

#include "data/tables/ColumnGroups.h"

// The sheets of assets/tables/battle: enemies, spoils and the hand-seal game.

namespace qingya {

/// Whom a battle may bring, and how strong. 1 is a normal enemy, 2 an elite, 3 a boss.
struct BattleLevelRow : TableRow {
  int ID{};
  TextList Enemy, JEnemy, Boss;                                // Monster keys: normal, elite, boss.
  float Attack1{}, HP1{}, Attack2{}, HP2{}, Attack3{}, HP3{};  // Factors.
  int BossRound{};                                             // The bout at which any battle is called off.
  IntList Map;                                                 // BattleMapBg keys; one is drawn.
  std::string Stage;                                           // Unused.
  QINGYA_COLUMNS(ID, Enemy, JEnemy, Boss, Attack1, HP1, Attack2, HP2, Attack3, HP3, BossRound, Map, Stage)
};

/// The battles of a life at one role level.
struct F_Level_Info : BattleLevelRow {
  float Monster{}, JYMonster{};    // Weights of a normal and an elite fight.
  std::string MonStage;            // Unused.
  int FloorLimit{}, UpperLimit{};  // Unused.
  QINGYA_MORE_COLUMNS(BattleLevelRow, Monster, JYMonster, MonStage, FloorLimit, UpperLimit)
};

/// The base stats and rates of every enemy met at one role level.
struct F_monster_s_Info : TableRow, RateColumns {
  int ID{};
  int MonStage{};     // The key under which kills are counted.
  std::string Stage;  // Unused.
  int Attack{}, HP{}, Defense{}, Speed{};
  QINGYA_MORE_COLUMNS(RateColumns, ID, MonStage, Stage, Attack, HP, Defense, Speed)
};

/// A monster. Its four stats and its twelve rates are all factors on F_monster_s.
struct MonsterRow : TableRow, RateColumns {
  std::string ID;
  std::string MonStage;  // Unused.
  int Stage{};           // 0 normal, 1 elite, 2 boss.
  float Attack{}, HP{}, Defense{}, Speed{};
  int Element{}, ElementT{};  // Its roots: the element row of this TypeInt and Type.
  float Dic{};                // How far from its target it stops, in world units; 0 attacks in place.
  std::string ModelName, AttackEffect;  // Templates.
  std::string AttackAudio;
  QINGYA_MORE_COLUMNS(RateColumns, ID, MonStage, Stage, Attack, HP, Defense, Speed, Element, ElementT, Dic,
                      ModelName, AttackEffect, AttackAudio)
};

struct F_monster_y_Info : MonsterRow {};

/// A battle background.
struct BattleMapBg_Info : TableRow {
  int ID{};
  std::string Map;
  QINGYA_COLUMNS(ID, Map)
};

/// The spoils of a won battle.
struct SpoilsRow : TableRow {
  int ID{};
  int Level{};               // The realm, in win_mj; win goes by its key.
  int GoldMin{}, GoldMax{};  // Fairy stones, both included.
  float Probability1{};      // The chance of an item.
  float Probability2{}, Probability3{}, Probability4{}, Probability5{};  // Equipment, elixir, skill, prop.
  float Probability6{}, Probability7{}, Probability8{}, Probability9{}, Probability10{}, Probability11{};
  QINGYA_COLUMNS(ID, Level, GoldMin, GoldMax, Probability1, Probability2, Probability3, Probability4,
                 Probability5, Probability6, Probability7, Probability8, Probability9, Probability10,
                 Probability11)

  std::vector<float> KindWeights() const { return {Probability2, Probability3, Probability4, Probability5}; }
};

/// The spoils of a life's battle in one realm. Probability6 to 11 weigh the qualities.
struct win_Info : SpoilsRow {
  std::vector<float> QualityWeights() const {
    return {Probability6, Probability7, Probability8, Probability9, Probability10, Probability11};
  }
};

/// A hand-seal game, played before some battles.
struct game_magic_Info : TableRow {
  int ID{};
  int Level{};                                               // The realm.
  IntList Difficulty;                                        // One entry per round.
  int Time{}, ErrerTime{};                                   // Seconds in all, and lost by a wrong input.
  int Speed{};                                               // Of the sliding row, in canvas units a second.
  int Count{};                                               // Glyphs in the headline.
  float CharEffect{}, FailEffect{};                          // The result: per round won, and when none is.
  int CharSkillID{};                                         // A charName key.
  std::string DramaID, EntryImage, FailImage, SucceedImage;  // Unused.
  QINGYA_COLUMNS(ID, Level, Difficulty, Time, ErrerTime, Speed, Count, CharEffect, FailEffect, CharSkillID,
                 DramaID, EntryImage, FailImage, SucceedImage)
};

/// A round of the hand-seal game.
struct game_magic_m_Info : TableRow {
  int ID{};
  int difficulty{};
  IntList CharGroup;  // The arrows: 1 left, 2 up, 3 right.
  IntList HandGroup;  // The hand picture, 1 to 8, for each arrow.
  QINGYA_COLUMNS(ID, difficulty, CharGroup, HandGroup)
};

/// The seal shown as the result of a hand-seal game.
struct charName_Info : TableRow {
  int ID{};
  std::string Name;  // Unused.
  std::string Icon;
  QINGYA_COLUMNS(ID, Name, Icon)
};

}  // namespace qingya
