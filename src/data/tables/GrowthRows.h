#pragma once

#include "data/tables/TableRow.h"

// The sheets of assets/tables/growth: levels, character creation, talents and the opening.

namespace qingya {

/// A role level. Four levels make a realm.
struct EXP_Info : TableRow {
  int ID{};
  std::string GradeName, Stage;  // Names of the realm, and of the level within it.
  std::string Image;             // Badge sprite.
  int UpperLimit{};              // Cultivation that completes the level.
  int AutoIncrease{};            // Cultivation per year.
  int Money{};                   // Fairy stones per year.
  int Soul{};                    // Soul crystals for a life that ends here.
  QINGYA_COLUMNS(ID, GradeName, Stage, Image, UpperLimit, AutoIncrease, Money, Soul)
};

/// A realm.
struct LevelInfo_Info : TableRow {
  int ID{};
  std::string Name;         // Without the closing 境.
  std::string ICON, ICON2;  // Sprites of the death screen and the talent screen.
  QINGYA_COLUMNS(ID, Name, ICON, ICON2)
};

/// The attribute totals of a role level. The number of rows is the top level.
struct role_attribute_Info : TableRow {
  int ID{};
  int Str{}, Int{}, Dex{}, Sta{};  // Power, wisdom, agility, physique.
  std::string GradeName, Stage;    // Unused.
  QINGYA_COLUMNS(ID, Str, Int, Dex, Sta, GradeName, Stage)
};

/// A tier of the draws of character creation.
struct face_1_Info : TableRow {
  int ID{};
  std::string Stage;  // Its name.
  std::string Icon;
  int Type{};                // The same as ID.
  float Random{}, Beauty{};  // Weights in the looks draw: plain, and after a video.
  float RandomCharacter{};   // Weight in the nature draw.
  float fate{};              // Weight in the fate and spirit-root draws.
  float element{};           // Unused.
  std::string CharacterImage, FateImage, ElementImage;  // Card sprites: nature, fate, spirit root.
  IntList FontColor;                                    // Red, green, blue.
  QINGYA_COLUMNS(ID, Stage, Icon, Type, Random, Beauty, RandomCharacter, fate, element, CharacterImage,
                 FateImage, ElementImage, FontColor)
};

/// A nature.
struct face_2_Info : TableRow {
  int ID{};
  std::string Stage;      // Its name.
  int Type{};             // Tier.
  int Lock{};             // 1 available, 0 to be unlocked.
  int Justice{};          // Kindness, which selects side events.
  std::string EffectDes;  // {0} is Param2.
  int Param1{};           // The BattleAffixType that it raises,
  float Param2{};         // and by how much.
  std::string Des;
  QINGYA_COLUMNS(ID, Stage, Type, Lock, Justice, EffectDes, Param1, Param2, Des)
};

/// A portrait of the player.
struct roleImage_Info : TableRow {
  int ID{};
  int Type{};              // Tier.
  std::string Name, Hand;  // Sprites: the portrait, and its picture on the reel.
  int Lock{};              // 1 available, 0 to be unlocked.
  QINGYA_COLUMNS(ID, Type, Name, Hand, Lock)
};

/// A set of five spirit roots, of a player or an enemy.
struct element_Info : TableRow {
  int ID{};
  int TypeInt{};  // What an enemy's Element names.
  std::string Name;
  float Practice{};                      // Only shown, as {0} of Des.
  int Type{};                            // Tier; what an enemy's ElementT names.
  int Lock{};                            // Unused.
  int Jin{}, Mu{}, Shui{}, Huo{}, Tu{};  // Metal, wood, water, fire, earth.
  std::string Des;
  QINGYA_COLUMNS(ID, TypeInt, Name, Practice, Type, Lock, Jin, Mu, Shui, Huo, Tu, Des)
};

/// The icon of an element, 1 to 5.
struct element_Name_Info : TableRow {
  int ID{};
  std::string Image;
  QINGYA_COLUMNS(ID, Image)
};

/// A fate, chosen at birth.
struct fate_Info : TableRow {
  int ID{};
  std::string Name;
  int Type{};                                  // Tier.
  int Lock{};                                  // 1 available, 0 to be unlocked, 2 never drawn.
  std::string Param0, Param1, Param2, Param3;  // The value of each effect: a number, or "a:b".
  std::string Des1, Des2;                      // Flavour, and the effects with {0} to {3}.
  IntList EffectType;                          // A FateEffectType for each value.
  QINGYA_COLUMNS(ID, Name, Type, Lock, Param0, Param1, Param2, Param3, Des1, Des2, EffectType)

  TextList Params() const { return {Param0, Param1, Param2, Param3}; }
};

/// A talent, bought between lives. Each track is bought in sheet order.
struct m_fate_Info : TableRow {
  int ID{};
  int Money{};            // Price in soul crystals.
  int Type{};             // The track, a TalentType.
  int EffectValueType{};  // 0 replaces earlier talents of the same effect; otherwise they add up.
  int EffectType{};       // A TalentEffectType.
  std::string EffectParam0, EffectParam1, EffectParam2, EffectParam3;
  std::string Des1;  // {0} to {2} are Param0 to Param2.
  std::string Param0, Param1, Param2;
  std::string icon;
  std::string Name, Des2;                         // Unused.
  int Level{}, UnlcokCondition{}, UnlcokParam{};  // Unused.
  QINGYA_COLUMNS(ID, Money, Type, EffectValueType, EffectType, EffectParam0, EffectParam1, EffectParam2,
                 EffectParam3, Des1, Param0, Param1, Param2, icon, Name, Des2, Level, UnlcokCondition,
                 UnlcokParam)
};

/// A bracket of the fortune draw made every tenth year. The key is also the quality of its frame.
struct luckInfo_Info : TableRow {
  int ID{};
  std::string Name, Icon;
  int DownLimit{}, UpperLimit{};  // The draw never gives UpperLimit itself.
  float BoxProbability{};         // Unused.
  std::string Des;
  int EffectType{};  // With EffectParam1, a reward entry.
  std::string EffectParam1;
  QINGYA_COLUMNS(ID, Name, Icon, DownLimit, UpperLimit, BoxProbability, Des, EffectType, EffectParam1)
};

/// A look of the player's figure.
struct skin_Info : TableRow {
  int ID{};
  std::string Name;
  int Level{}, Quality{};
  std::string Des, Icon;
  std::string Sit, Battle, Thunder;  // Templates: seated, fighting, in the tribulation.
  QINGYA_COLUMNS(ID, Name, Level, Quality, Des, Icon, Sit, Battle, Thunder)
};

/// A line of the opening, spoken in sheet order.
struct plot_Info : TableRow {
  int SignID{};
  int Type{};        // The stage of the scene.
  std::string Name;  // The voice; the line stays as long as it sounds.
  std::string Des;
  int Number{};  // The speaker's slot.
  QINGYA_COLUMNS(SignID, Type, Name, Des, Number)
};

/// The odds of the main-skill pick after a tribulation.
struct dujie2_Info : TableRow {
  int ID{};
  int Level{};                      // The realm just left.
  int Breakthrough{};               // Grade, 1 to 3.
  std::string Text, BreakthroughT;  // The grade's name and sprite.
  // Weights of stages 2 to 6, before and after the promotion video.
  float Probability1{}, Probability2{}, Probability3{}, Probability4{}, Probability5{};
  float Probability_jc1{}, Probability_jc2{}, Probability_jc3{}, Probability_jc4{}, Probability_jc5{};
  QINGYA_COLUMNS(ID, Level, Breakthrough, Text, BreakthroughT, Probability1, Probability2, Probability3,
                 Probability4, Probability5, Probability_jc1, Probability_jc2, Probability_jc3,
                 Probability_jc4, Probability_jc5)

  std::vector<float> StageWeights() const {
    return {Probability1, Probability2, Probability3, Probability4, Probability5};
  }
  std::vector<float> PromotedStageWeights() const {
    return {Probability_jc1, Probability_jc2, Probability_jc3, Probability_jc4, Probability_jc5};
  }
};

}  // namespace qingya
