#pragma once

#include "data/tables/DramaType.h"
#include "data/tables/TableRow.h"

// The sheets of assets/tables/story: what happens in the years of a life and in the secret realms.

namespace qingya {

/// An age bracket: which sheets tell these years, and how many events of each kind they hold.
struct main_Info : TableRow {
  int ID{};
  int FloorLimit{}, UpperLimit{};                                    // First and last age.
  std::string OutsideZX, OutsideMain, OutsideRandom, OutsideBranch;  // Sheet names.
  int Age{};                                                         // Unused.
  int Random{}, Branch{}, Lover{}, Friend{};                         // Events over the whole bracket.
  int BattleInterval{}, ShopInterval{};  // Events between two of them; 0 is never.
  int BoxInterval{};                     // Events between two blind boxes.
  QINGYA_COLUMNS(ID, FloorLimit, UpperLimit, OutsideZX, OutsideMain, OutsideRandom, OutsideBranch, Age,
                 Random, Branch, Lover, Friend, BattleInterval, ShopInterval, BoxInterval)
};

/// A row that becomes a story box.
struct StoryRow : TableRow {
  std::string ID;
  std::string Des;
  TextList Reward;  // Entries "type:p1[:p2[:p3]]", applied when the box is shown.
  QINGYA_COLUMNS(ID, Des, Reward)

  virtual DramaType Kind() const = 0;
};

/// A story row that may run on into another.
struct ChainedRow : StoryRow {
  std::string NextTextID;  // A key of the same sheet.
  QINGYA_MORE_COLUMNS(StoryRow, NextTextID)
};

/// A story row that may offer up to three options, in the box itself or in an illustrated popup.
struct ChoiceRow : ChainedRow {
  std::string Option1, Option2, Option3;                          // Without Option1 there are none.
  std::string TestAttribute1, TestAttribute2, TestAttribute3;     // Trials, "attribute code:value".
  std::string OptionEffect1_W, OptionEffect2_W, OptionEffect3_W;  // Follow-up: passed, or no trial.
  std::string OptionEffect1_F, OptionEffect2_F, OptionEffect3_F;  // Follow-up: failed.
  std::string Inset;                 // A picture moves the options into the popup.
  std::string Inset_T;               // The popup's title.
  int L_Name{}, R_Name{};            // Portraits: an NPC, 999 the player, 0 none.
  IntList L_Name_XY, R_Name_XY;      // Positions of the name labels.
  float L_Man_Size{}, R_Man_Size{};  // Portrait scales; 0 keeps the layout's.
  IntList L_Man_XY, R_Man_XY;        // Positions of the portraits.
  QINGYA_MORE_COLUMNS(ChainedRow, Option1, Option2, Option3, TestAttribute1, TestAttribute2, TestAttribute3,
                      OptionEffect1_W, OptionEffect2_W, OptionEffect3_W, OptionEffect1_F, OptionEffect2_F,
                      OptionEffect3_F, Inset, Inset_T, L_Name, R_Name, L_Name_XY, R_Name_XY, L_Man_Size,
                      R_Man_Size, L_Man_XY, R_Man_XY)
};

/// A choice whose options may ask for a rewarded video.
struct VideoChoiceRow : ChoiceRow {
  int OptionAD1{}, OptionAD2{}, OptionAD3{};  // 1: only after a video.
  QINGYA_MORE_COLUMNS(ChoiceRow, OptionAD1, OptionAD2, OptionAD3)
};

/// The first event of a year: the first row of that age.
struct AgeEventRow : ChoiceRow {
  int Age{};          // 0 for chain and follow-up rows.
  std::string Label;  // The sheet of the follow-up rows; empty for this one.
  QINGYA_MORE_COLUMNS(ChoiceRow, Age, Label)

  DramaType Kind() const override { return DramaType::zx; }
};

struct zx_1_Info : AgeEventRow {
  TextList InsetList;  // One is drawn when Inset is empty.
  QINGYA_MORE_COLUMNS(AgeEventRow, InsetList)
};
struct zx_2_Info : AgeEventRow {};
struct zx_3_Info : AgeEventRow {};
struct zx_4_Info : AgeEventRow {};
struct zx_5_Info : AgeEventRow {};

/// The main event of a year, drawn among the rows of that age.
struct MainEventRow : ChainedRow {
  int Age{};
  std::string Jump;              // Like Label; idle, since main events have no options.
  std::string Priority, Author;  // Unused.
  int Limitation{};              // Unused.
  QINGYA_MORE_COLUMNS(ChainedRow, Age, Jump, Priority, Author, Limitation)

  DramaType Kind() const override { return DramaType::main; }
};

struct main_1_Info : MainEventRow {};
struct main_2_Info : MainEventRow {};
struct main_3_Info : MainEventRow {};
struct main_4_Info : MainEventRow {};
struct main_5_Info : MainEventRow {};
struct main_6_Info : MainEventRow {};
struct main_7_Info : MainEventRow {};
struct main_8_Info : MainEventRow {};
struct main_9_Info : MainEventRow {};

/// A one-box event, drawn among the rows whose windows hold the age and the fortune.
struct RandomEventRow : StoryRow {
  int FloorLimit{}, UpperLimit{};  // Ages, both included.
  int LuckMin{}, LuckMax{};        // Fortune, both included.
  int Limitation{};                // Unused.
  std::string Author;              // Unused.
  QINGYA_MORE_COLUMNS(StoryRow, FloorLimit, UpperLimit, LuckMin, LuckMax, Limitation, Author)

  DramaType Kind() const override { return DramaType::random; }
};

struct random_1_Info : RandomEventRow {};
struct random_2_Info : RandomEventRow {};
struct random_3_Info : RandomEventRow {};
struct random_4_Info : RandomEventRow {};
struct random_5_Info : RandomEventRow {};

/// A side event, drawn among the rows whose windows hold the age and the nature's kindness.
struct BranchEventRow : ChoiceRow {
  int FloorLimit{}, UpperLimit{};    // Ages, both included.
  int KindnessMin{}, KindnessMax{};  // Compared with face_2.Justice, both included.
  int Limitation{};                  // Unused.
  std::string Author;                // Unused.
  QINGYA_MORE_COLUMNS(ChoiceRow, FloorLimit, UpperLimit, KindnessMin, KindnessMax, Limitation, Author)

  DramaType Kind() const override { return DramaType::branch; }
};

struct branch_1_Info : BranchEventRow {};
struct branch_2_Info : BranchEventRow {};
struct branch_3_Info : BranchEventRow {};
struct branch_4_Info : BranchEventRow {};
struct branch_5_Info : BranchEventRow {};

/// An event with a lover or a friend, drawn among the rows whose window holds the age.
struct BondEventRow : VideoChoiceRow {
  int AgeMin{}, AgeMax{};                        // Both included.
  int npcID{};                                   // Whose portrait the box shows.
  std::string Role, Title, Author;               // Unused.
  int OpinionMin{}, OpinionMax{}, Limitation{};  // Unused.
  QINGYA_MORE_COLUMNS(VideoChoiceRow, AgeMin, AgeMax, npcID, Role, Title, Author, OpinionMin, OpinionMax,
                      Limitation)
};

struct lover_Info : BondEventRow {
  int Intimacy{};  // Unused.
  QINGYA_MORE_COLUMNS(BondEventRow, Intimacy)

  DramaType Kind() const override { return DramaType::lover; }
};

struct friend_Info : BondEventRow {
  DramaType Kind() const override { return DramaType::friend_; }
};

/// A node of the tribulation dialogue. Each realm starts at its first row.
struct dujie_Info : TableRow {
  std::string ID;
  int Level{};  // The realm.
  std::string Des;
  std::string Option1, Option2, Option3;
  std::string OptionEffect1, OptionEffect2, OptionEffect3;  // The next node; empty is success.
  IntList Light;                                            // Strikes, and how many of them hit.
  float Upgrade{};                                          // Breakthrough progress gained; 1 fills the bar.
  TextList Reward;                                          // Holds the thunder, "11:-damage".
  std::string NextTextID, Author;                           // Unused.
  QINGYA_COLUMNS(ID, Level, Des, Option1, Option2, Option3, OptionEffect1, OptionEffect2, OptionEffect3,
                 Light, Upgrade, Reward, NextTextID, Author)
};

/// The offer to enter a secret realm, made in place of one age event.
struct enter_mj_Info : TableRow {
  int ID{};
  int Level{};  // A role level, not a realm.
  std::string Des;
  std::string Option1, Option2;  // Accept, decline.
  int npcID{};
  int MapName{};                    // Unused.
  std::string PathID, Name, realm;  // Unused.
  QINGYA_COLUMNS(ID, Level, Des, Option1, Option2, npcID, MapName, PathID, Name, realm)
};

/// What is told at a node of a secret realm's map.
struct RealmStoryRow : VideoChoiceRow {
  std::string ControlMap;  // The node code it serves; empty for follow-up rows.
  TextList InsetList;      // Unused.
  std::string Label;       // Unused.
  QINGYA_MORE_COLUMNS(VideoChoiceRow, ControlMap, InsetList, Label)
};

/// The start and the battles of a path.
struct mijing_Info : RealmStoryRow {
  std::string PathID;  // One of a map's experience_dt.MiJing.
  QINGYA_MORE_COLUMNS(RealmStoryRow, PathID)

  DramaType Kind() const override { return DramaType::mijing; }
};

/// The other nodes and the junctions of a secret realm.
struct mj_branch_Info : RealmStoryRow {
  int MapName{};  // The secret realm.
  QINGYA_MORE_COLUMNS(RealmStoryRow, MapName)

  DramaType Kind() const override { return DramaType::mj_branch; }
};

}  // namespace qingya
