/*
 * Makes the random draws of a run from static table rows, weighted by quality and filtered by what
 * the character already has. Blessing offers draw factions first and then one blessing for each,
 * while the skill lottery fills a reel from the run's faction and pads it with others. The shop
 * stock rolls goods for the rows that match the character's realm. BlessingDraw remembers its last
 * factions, so one object has to serve successive offers for its no-repeat rule to work.
 */
#include "realm/RealmDraws.h"

#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/records/UniqueList.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "framework/RandomExtension.h"
#include "life/GameItemManager.h"

namespace qingya {
namespace {

/// The `Thing` of a shop row.
enum class WareKind { Equip = 1, Medicine, SystemProp, Skill, Blessing };

int Realm() { return GameDataManager::Data().RoleLevelRealm(); }

// Qualities count from 1 while the weights are indexed from 0, so picking the first weight means
// quality 1.
int RandomQuality(const std::vector<float>& weights) { return RandomExtension::GetRandomIndex(weights) + 1; }

// Worn skills without a row in skill_Info are passed over.
std::vector<int> WornSkillEffects() {
  std::vector<int> effects;
  for (const GameItemPtr& skill : GameDataManager::Data().knapsackData.GetEquipedSkill()) {
    if (const auto* row = StaticData::GetInfo<skill_Info>(skill->id)) effects.push_back(row->EffectType);
  }
  return effects;
}

// Reads the secret realm of the current run, so its id must be set before equipment is rolled. An
// unknown id gives an empty list.
IntList AffixPool() {
  const auto* secret = StaticData::GetInfo<experience_Info>(ExperienceGameDataManager::Data().id);
  return secret ? secret->equip_affix : IntList();
}

// Thing selects the generator. Equipment and skills also depend on the character's realm, and
// equipment on the affix pool. An unknown Thing is logged and adds no goods.
GameItemList RandomGoods(const shop_mj_Info& row) {
  std::vector<float> weights = row.QualityWeights();
  switch (static_cast<WareKind>(row.Thing)) {
    case WareKind::Equip: return GameItemManager::GetRandomEquip(weights, row.Thing_n, Realm(), AffixPool());
    case WareKind::Medicine:
      return GameItemManager::GetRandomProp(weights, row.Thing_n, {PropType::Medicine});
    case WareKind::SystemProp:
      return GameItemManager::GetRandomProp(weights, row.Thing_n, {PropType::System});
    case WareKind::Skill: return GameItemManager::GetRandomSkill(weights, row.Thing_n, Realm());
    case WareKind::Blessing:
      return GameItemManager::GetRandomFate(weights, row.Thing_n,
                                            ExperienceGameDataManager::GetBlessIdList());
  }
  Log::Error("秘境商店的商品类型错误:{}", row.Thing);
  return {};
}

}  // namespace

// Draws without replacement: each pick is erased from the remaining rows, so it cannot come up
// twice. The loop also ends when the rows run out.
std::vector<const faction_mj_Info*> RandomFactions(int count, const std::vector<std::string>& excluded) {
  auto left = StaticData::GetInfoListWhere<faction_mj_Info>(
      [&](const faction_mj_Info& row) { return !Contains(excluded, row.ID); });
  std::vector<const faction_mj_Info*> drawn;
  while (std::ssize(drawn) < count && !left.empty()) {
    std::erase(left, drawn.emplace_back(RandomExtension::PickOne(left)));
  }
  return drawn;
}

GameItemList BlessingDraw::RandomInfo(int count) {
  // Starts with the blessings already taken and grows with each offer, because a blessing can
  // carry the marks of several factions and could otherwise appear twice in one offer.
  std::vector<int> gone = ExperienceGameDataManager::GetBlessIdList();
  // GetRandomType still sees the previous list here, and the assignment replaces it afterwards.
  // With five factions and a count of three, the second draw finds only two left, and the third
  // can again choose from three.
  lastList = GetRandomType(count);
  GameItemList offers;
  for (const std::string& faction : lastList) {
    const int quality = RandomQuality(qualityList);
    const auto* blessing =
        RandomExtension::PickOne(StaticData::GetInfoListWhere<fate_mj_Info>([&](const fate_mj_Info& row) {
          return row.Type == quality && Contains(row.Mark, faction) && !Contains(gone, row.ID);
        }));
    // This faction's place is dropped without a second roll, yet the faction stays in lastList and
    // is excluded next time.
    if (!blessing) continue;
    offers.push_back(GameItemManager::ToGameItemData(*blessing, faction));
    gone.push_back(blessing->ID);
  }
  return offers;
}

std::vector<std::string> BlessingDraw::GetRandomType(int count) const {
  std::vector<std::string> ids;
  for (const faction_mj_Info* faction : RandomFactions(count, lastList)) ids.push_back(faction->ID);
  return ids;
}

bool SkillLottery::IsDue() { return ExperienceGameDataManager::Data().blessTypeCount >= kBlessingsNeeded; }

SkillLottery SkillLottery::Draw() {
  SkillLottery lottery;
  // The odds are looked up by the character's realm. Without a row the lottery goes back with no
  // weights and no reel.
  const auto* odds = StaticData::GetInfo<bless_mj_Info>(Realm());
  if (!odds) {
    Log::Error("境界{}没有赐福技能的概率", Realm());
    return lottery;
  }
  lottery.weights = odds->QualityWeights();
  const int quality = RandomQuality(lottery.weights);
  const std::string& faction = ExperienceGameDataManager::Data().skillTypeID;
  const std::vector<int> excluded = WornSkillEffects();
  // Skills whose effect matches one already worn are kept off the whole reel, fillers included.
  const auto pool = StaticData::GetInfoListWhere<skill_mj_Info>(
      [&](const skill_mj_Info& row) { return !Contains(excluded, row.EffectType); });
  // Appends matching rows in pool order until the reel has kReelSlots entries, so a second call
  // only fills the places left by the first.
  const auto fillReel = [&](auto belongs) {
    for (const skill_mj_Info* row : pool) {
      if (belongs(*row) && std::ssize(lottery.reel) < kReelSlots) lottery.reel.push_back(row);
    }
  };

  fillReel([&](const skill_mj_Info& row) { return row.Mark == faction && row.Quality == quality; });
  // Picked before the fillers go in, so that it falls among the faction's skills of the drawn
  // quality. With three of those, the target is one of the three and up to seven skills of other
  // factions follow.
  if (!lottery.reel.empty()) lottery.target = Random::Range(0, static_cast<int>(lottery.reel.size()));
  fillReel([&](const skill_mj_Info& row) { return row.Mark != faction; });
  return lottery;
}

std::vector<RealmWare> RandomRealmWares() {
  std::vector<RealmWare> wares;
  for (const shop_mj_Info* row : StaticData::GetInfoList<shop_mj_Info>()) {
    if (row->Level != Realm()) continue;
    // All goods rolled from one row share that row's price factor.
    for (const GameItemPtr& item : RandomGoods(*row)) wares.push_back({item, row->Multiply});
  }
  return wares;
}

}  // namespace qingya
