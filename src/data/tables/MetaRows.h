#pragma once

#include "data/tables/TableRow.h"

// The sheets of assets/tables/meta: people, rewards between lives, tasks, the tutorial and sounds.

namespace qingya {

/// A lover or a friend. The key 999 stands for the player and has no row.
struct NPC_Info : TableRow {
  int ID{};
  std::string Name;
  std::string NameIcon, Head, Icon;  // Sprites: name tag, head, portrait.
  int Color{};                       // An npcStyle key.
  int Type{};                        // 0 lover, 1 friend.
  // Hearts gained by a video, for each heart in turn; 0.1 is 100 favour.
  float Intimacy1{}, Intimacy2{}, Intimacy3{}, Intimacy4{}, Intimacy5{}, Intimacy6{};
  IntList OptionXY;  // The portrait's place in a story box; empty keeps the layout's.
  std::string Des, Aphorism;
  QINGYA_COLUMNS(ID, Name, NameIcon, Head, Icon, Color, Type, Intimacy1, Intimacy2, Intimacy3, Intimacy4,
                 Intimacy5, Intimacy6, OptionXY, Des, Aphorism)

  std::vector<float> Intimacies() const {
    return {Intimacy1, Intimacy2, Intimacy3, Intimacy4, Intimacy5, Intimacy6};
  }
};

/// The looks of a person's page in the records.
struct npcStyle_Info : TableRow {
  int ID{};
  std::string RoleBg, DesBg, NameBg, RoleItemBg;  // Backdrops: portrait, description, name, list entry.
  IntList DesColor, FontColor;                    // Red, green, blue: of the page, and of the list entry.
  QINGYA_COLUMNS(ID, RoleBg, DesBg, NameBg, RoleItemBg, DesColor, FontColor)
};

/// An achievement. Its TaskParams depend on its TaskType:
///   0 reach a realm: realm                      4 raise an attribute: attribute 1-5, target
///   1 win battles: MonStage, kills              5 reach a level often: role level, times
///   2 wear a set: realm, quality, item type     6 win favour: favour / 100, NPC
///   3 grow old: age
struct m_achieve_Info : TableRow {
  int ID{};
  int Level{};  // Its tab, 0 to 9.
  std::string Name;
  int TaskType{};
  int TaskParam0{}, TaskParam1{}, TaskParam2{};
  std::string Des;  // {0} to {2} are Param0 to Param2.
  std::string Param0, Param1, Param2;
  int Number{};             // Soul crystals paid.
  int Type{}, DramaType{};  // Unused.
  QINGYA_COLUMNS(ID, Level, Name, TaskType, TaskParam0, TaskParam1, TaskParam2, Des, Param0, Param1, Param2,
                 Number, Type, DramaType)
};

/// A step of the rebirth track. Each of its three rewards is an item id, a GameItemType and a count.
struct gift_Info : TableRow {
  int ID{};                                // Deaths needed within the week.
  int SignID{}, GetType{}, GetCount{};     // Free.
  int SignID2{}, GetType2{}, GetCount2{};  // On the VIP side.
  int SignID3{}, GetType3{}, GetCount3{};  // On the VIP side.
  QINGYA_COLUMNS(ID, SignID, GetType, GetCount, SignID2, GetType2, GetCount2, SignID3, GetType3, GetCount3)
};

/// A gift code.
struct giftCode_Info : TableRow {
  std::string ID;              // The code, exactly as typed.
  TextList openid;             // Who may redeem it; empty for everybody.
  IntList startTime, endTime;  // Year, month, day, hour, minute, second; empty for no bound.
  TextList Award;              // Entries "type:id:count".
  QINGYA_COLUMNS(ID, openid, startTime, endTime, Award)
};

/// A day of the sign-in, by position: seven for the first week, then six that repeat.
struct sign_Info : TableRow {
  int SignID{};
  int GetType{}, GameItemID{}, GetCount{};  // A GameItemType, its id, and how many.
  QINGYA_COLUMNS(SignID, GetType, GameItemID, GetCount)
};

/// The reward for reaching a realm for the first time.
struct plot_jl_Info : TableRow {
  int LvID{};                               // The realm.
  int GetType{}, GameItemID{}, GetCount{};  // A GameItemType, its id, and how many.
  QINGYA_COLUMNS(LvID, GetType, GameItemID, GetCount)
};

/// A task of a life. In each realm only the first row of each kind is ever given.
struct task_Info : TableRow {
  int ID{};
  IntList Level;            // Realms in which it is given.
  std::string Des;          // {0} is Param0.
  int Task{};               // Its kind, a GameTaskType.
  int Param0{};             // The target.
  int Type{}, Number{};     // The reward: a GameItemType, and how many.
  int Param1{}, Weights{};  // Unused.
  std::string Param2;       // Unused.
  QINGYA_COLUMNS(ID, Level, Des, Task, Param0, Type, Number, Param1, Weights, Param2)
};

/// A tip of a tutorial, shown in sheet order.
struct tutorial_Info : TableRow {
  int SignID{};
  std::string Type;  // The name of its GuideType.
  std::string Des;
  std::string Music;                         // The voice, if any.
  std::string Name;                          // Unused.
  int Number{}, Selected_x{}, Selected_y{};  // Unused.
  QINGYA_COLUMNS(SignID, Type, Des, Music, Name, Number, Selected_x, Selected_y)
};

/// A sound or a piece of music, by the name under which the game asks for it.
struct music_Info : TableRow {
  std::string ID;
  int Type{}, PlayScene{};  // Unused.
  std::string Filename;     // The clip's key.
  float Volume{};           // A factor; 0 is silent.
  QINGYA_COLUMNS(ID, Type, PlayScene, Filename, Volume)
};

/// An epitaph. Row 1 serves the first life, and any score that no other row holds.
struct death_Info : TableRow {
  int ID{};
  IntList Section;  // The scores that it serves, both bounds excluded.
  TextList Des;     // Its phrases.
  QINGYA_COLUMNS(ID, Section, Des)
};

/// A version that may be imposed on the player's record. Only row 1 counts.
struct gameABVersions_Info : TableRow {
  int ID{};
  std::string defaultVersion;
  bool isConstraintVersion{};
  QINGYA_COLUMNS(ID, defaultVersion, isConstraintVersion)
};

/// Unused.
struct time_Info : TableRow {
  int SignID{};
  std::string Name;
  int GetType{}, GameItemID{}, GetCount{};
  QINGYA_COLUMNS(SignID, Name, GetType, GameItemID, GetCount)
};

}  // namespace qingya
