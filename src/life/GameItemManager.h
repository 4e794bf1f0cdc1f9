#pragma once

#include <string>
#include <vector>

#include "data/records/GameItemData.h"
#include "data/records/PropData.h"

namespace qingya {

struct equip_Info;
struct fate_mj_Info;
struct prop_Info;
struct skill_Info;
struct skill_mj_Info;

/// The `Type` of an `m_goldfinger` row.
enum class RandomGameItemType { Normal, Higher };

/// Where items come from and where they go: makes them from sheet rows, draws random lists of them, and
/// grants them.
///
/// `roleLevel` is a realm. A `probabilityList` holds the weights of qualities 1 to 6. `equip_affix` is the
/// affix pool of a secret realm, and empty elsewhere. A random list may be shorter than was asked for.
class GameItemManager {
 public:
  static constexpr char kAtmaIcon[] = "dj_31";
  static constexpr char kFairyStoneIcon[] = "dj_32";
  static constexpr int kAtmaQuality = 5;
  static constexpr int kFairyStoneQuality = 1;

  static GameItemPtr FairyStones(int count);
  static GameItemPtr Atma(int count);
  /// Also draws the piece's affixes.
  static GameItemPtr ToGameItemData(const equip_Info& equip, int quality,
                                    const std::vector<int>& equip_affix = {});
  static GameItemPtr ToGameItemData(const skill_Info& skill);
  static GameItemPtr ToGameItemData(const prop_Info& prop);
  /// `type` is the blessing's faction; without one, a faction is drawn.
  static GameItemPtr ToGameItemData(const fate_mj_Info& mjSkill, std::string type = {});
  static GameItemPtr ToGameItemData(const skill_mj_Info& mjSkill);
  /// Null when no main skill has that quality.
  static GameItemPtr GetRandomMainSkill(int quality);

  /// 1 to 6.
  static int GetRandomQuality(const std::vector<float>& probabilityList);
  /// Adds the fates' bonuses to the caller's weights, so that a shop can show the true odds.
  static GameItemList GetRandomEquip(std::vector<float>& probabilityList, int count, int roleLevel,
                                     const std::vector<int>& equip_affix = {});
  static GameItemList GetRandomSkill(const std::vector<float>& probabilityList, int count, int roleLevel);
  /// These two take neighbouring rows from one uniformly drawn place on.
  static GameItemList GetRandomSkill(int count, int roleLevel);
  static GameItemList GetRandomSkill(int count, int quality, int roleLevel, SkillPartType type);
  /// Only props that suit the character's realm.
  static GameItemList GetRandomProp(const std::vector<float>& probabilityList, int count,
                                    const std::vector<PropType>& propType);
  /// Blessings other than those of `idList`.
  static GameItemList GetRandomFate(const std::vector<float>& probabilityList, int count,
                                    const std::vector<int>& idList);
  static std::vector<AffixData> GetRandomAffix(int quality, int equipType,
                                               const std::vector<int>& equip_affix);
  /// The mixed stock of the system's shops. Without `randTypeList` the kinds follow the row's weights;
  /// without `propType` props are system props. A `targetSkillLevel` other than 0 draws skills evenly from
  /// that realm.
  static GameItemList GetRandomGameItemList(int count, int roleLevel,
                                            const std::vector<GameItemType>& randTypeList = {},
                                            int targetSkillLevel = 0,
                                            RandomGameItemType randType = RandomGameItemType::Normal,
                                            std::vector<PropType> propType = {});

  /// False when the knapsack refuses the item. A skin goes to the lasting items and into the knapsack.
  static bool AddGameItem(AwardSourceType type, const GameItemPtr& data, bool isShowAwardPanel);
  /// Here a skin goes to the lasting items only.
  static void AddGameItem(AwardSourceType type, const GameItemList& data, bool isShowAwardPanel);

  /// The sprite of a quality's frame; empty for an unknown quality.
  static std::string GetQualityBGImage(int level);
  static std::string GetSystemShopQualityBGImage(int level);
};

}  // namespace qingya
