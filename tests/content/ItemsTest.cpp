/*
 * Checks equipment, affixes, props, skills and the places that draw them, so that each draw has
 * something to pick from. Names, qualities and realms are tested first as keys of their sheets;
 * the later tests then ask for rows in each combination of realm, slot, type or quality that can
 * be drawn. Weight columns need only a positive sum, whereas odds have to add up to 1.
 */
#include "content/ContentSheets.h"

namespace qingya::content {
namespace {

using ContentItems = EngineTest;

constexpr int kElixir = 1;
constexpr int kSystemProp = 2;
const std::vector<int> kRealms = Numbers(1, kTopRealm);
const std::vector<int> kQualities = Numbers(1, kTopQuality);

TEST_F(ContentItems, EveryItemHasANameAQualityAndARealm) {
  Rows("equip prop skill skin skill_mj prop_mj fate_mj faction_mj")["Name"].ExpectFilled();
  Rows("prop skill skin skill_mj prop_mj faction_mj")["Quality"].ExpectKeysOf("EquipLevelInfo");
  Rows("role_skill")["SkillStage"].ExpectKeysOf("EquipLevelInfo");
  Rows("fate_mj")["Type"].ExpectKeysOf("EquipLevelInfo");
  Rows("equip role_skill")["Level"].ExpectKeysOf("LevelInfo");
  // A level of 0 or a blank is passed over, since LevelInfo need not have a row for it.
  Rows("prop skill skin skill_mj prop_mj fate_mj")["Level"].Except({0}).ExpectKeysOf("LevelInfo");
  Rows("EquipLevelInfo").ExpectEach("ID", kQualities);
}

TEST_F(ContentItems, EveryRealmHasEquipmentForEverySlotAndAFullStall) {
  constexpr int kMerchantSlots = 6;
  const Rows equipment = Rows("equip").ExpectCount(90);
  // Six pieces per realm fill the stall, and the five slots must all be among them, so one slot
  // may have two.
  for (const int realm : kRealms)
    equipment.Where("Level", realm)
        .ExpectCount(kMerchantSlots)
        .ExpectEach("Type", Numbers(0, kEquipSlots - 1));
  equipment["Type"].ExpectBetween(0, kEquipSlots - 1);
  // The blank before Sell keeps it apart from Price7, the last name that Numbered yields.
  equipment[Numbered("Price", 1, 7) + " Sell"].ExpectPositive();
  equipment.ExpectWeights("Attack HP Defense Speed");
  // The first quality has columns without a number, checked above; the others have their own, such
  // as "Attack2 HP2 Defense2 Speed2".
  for (const int quality : Numbers(2, kTopQuality))
    equipment.ExpectWeights(fmt::format("Attack{0} HP{0} Defense{0} Speed{0}", quality));
}

TEST_F(ContentItems, EveryPieceCanRollItsAffixes) {
  // Both checks run on the same cells, so each value must be a key of both sheets.
  Rows("equip")["AffixGj"].ExpectKeysOf("equip_affix_gj").ExpectKeysOf("equip_affix_gj_mj");
  Rows("equip")["AffixKx"].ExpectKeysOf("equip_affix_kx");
  const Rows kinds = Rows("equip_affix_fb").ExpectWeights("Crt1 Stu1 Dou1 Vam1 Eva1 Cou1");
  // Each family needs a row for each slot, which makes ten combinations.
  for (const int family : {0, 1})
    kinds.Where("Type2", family).ExpectEach("Type1", Numbers(0, kEquipSlots - 1));
  Rows("equip_affix_gl").ExpectEach("ID", kQualities).ExpectWeights(Numbered("affix", 0, 2));
  Rows("equip_affix_gl_mj").ExpectEach("ID", kQualities).ExpectWeights(Numbered("affix", 0, 3));
  Rows("equip_affix_name").ExpectEach("ID", Numbers(1, kAffixKinds))["AttackName DefenseDes"].ExpectFilled();
}

TEST_F(ContentItems, PropsUseEveryEffectAndKeepTheKeysThatTheCodeKnows) {
  constexpr int kGiftEffect = 8;
  constexpr int kMostCarriedOver = 14;
  const Rows props = Rows("prop").ExpectCount(40).ExpectEach("EffectType", Numbers(1, 15));
  props["RoleLevel"].ExpectLength(1).Entries().ExpectBetween(0, kTopRealm);
  props[Numbered("EffectParam", 1, 3)].ExpectNumbers();
  props["BuyPrice BuyPrice2"].ExpectPositive();
  // They survive a death, and must fit into the next life's knapsack beside its starting kit.
  props.Where("Type", kSystemProp).ExpectCount(1, kMostCarriedOver);
  // No elixir may have the gift effect; both limits are 0, so a single such row fails.
  props.Where("EffectType", kGiftEffect).Where("Type", kElixir).ExpectCount(0, 0);

  // The filters narrow one row, so key, name, effect and use must all fit together. If one does
  // not, the message lists them all.
  Rows("prop", "1").Where("Name", "保命神符").Where("EffectType", 1).Where("Use", 1).ExpectSome();
  Rows("prop", "14").Where("EffectType", kGiftEffect).ExpectSome()["EffectParam2"].ExpectPositive();
}

// Fates and props add to the quality weights, so any quality can come up in any realm.
TEST_F(ContentItems, NoDrawOfASkillOrAPropComesUpEmpty) {
  for (const int realm : kRealms) Rows("skill").Where("RoleLevel", realm).ExpectEach("Quality", kQualities);
  for (const int type : {kElixir, kSystemProp})
    Rows("prop").Where("Type", type).Where("RoleLevel", 0).ExpectEach("Quality", kQualities);
  // No realm in the list may lie below the skill's own level: at level 3, "3;4" passes and "2;3"
  // fails at the 2.
  for (const Row& skill : Rows("skill"))
    skill["RoleLevel"].ExpectLength(1).Entries().ExpectAtLeast(skill.Int("Level"));
  Rows("skill")["Price Price2 Sell"].ExpectPositive();
  Rows("skill")["type"].ExpectBetween(0, 2);
}

TEST_F(ContentItems, EveryRealmHasABoxAMerchantAndADrawTier) {
  // The odds are checked in all rows of these sheets, not just in those whose ID is a realm.
  for (const char* sheet : {"box", "shop", "m_goldfinger"})
    Rows(sheet).ExpectEach("ID", kRealms).ExpectOdds(kQualityOdds);
  Rows("box shop").ExpectWeights("Equip Medicine Skill Prop");
  Rows("shopStyle").ExpectEach("ID", Numbers(1, 4));
  Rows("dialogue").Where("Type", 1).ExpectSome()["Des"].ExpectFilled();

  const Rows tiers = Rows("m_goldfinger").ExpectWeights("Equip Skill prop");
  // Counts only the rows of type 0, so a tier of another type cannot fill in for a realm.
  tiers.Where("Type", 0).ExpectEach("Level", kRealms);
  tiers["namber Money"].ExpectPositive();
}

}  // namespace
}  // namespace qingya::content
