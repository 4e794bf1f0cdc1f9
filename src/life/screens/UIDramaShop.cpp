/*
 * Runs the wandering merchant, whose stock follows the player's realm. GetShopType draws a kind
 * from the realm's shop row; Init dresses the stall for it and begins the visit. DrawWares then
 * picks six wares of that kind and shows the quality odds they were drawn with.
 */
#include "life/screens/UIDramaShop.h"

#include "data/records/GameData.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "framework/RandomExtension.h"
#include "life/GameItemManager.h"
#include "life/screens/QualityOddsBar.h"

namespace qingya {
namespace {

constexpr int kWareCount = 6;
// In the order of DramaShopType, whose value is the index.
constexpr const char* kSignTexts[] = {"功法秘籍", "法宝兵甲", "灵丹妙药", "奇珍异宝"};

const shop_Info* CurrentShop() {
  const int realm = GameDataManager::Data().RoleLevelRealm();
  const auto* shop = StaticData::GetInfo<shop_Info>(realm);
  if (!shop) Log::Error("商店信息为空{}：{}", realm, StaticData::NoRow<shop_Info>(realm));
  return shop;
}

// The weights are passed by reference because the draw changes them, and the caller shows the
// changed values.
GameItemList DrawKind(DramaShopType kind, std::vector<float>& weights, int realm) {
  switch (kind) {
    case DramaShopType::Skill: return GameItemManager::GetRandomSkill(weights, kWareCount, realm);
    case DramaShopType::Equip: return GameItemManager::GetRandomEquip(weights, kWareCount, realm);
    case DramaShopType::Medicine:
      return GameItemManager::GetRandomProp(weights, kWareCount, {PropType::Medicine});
    case DramaShopType::Prop: return GameItemManager::GetRandomProp(weights, kWareCount, {PropType::System});
  }
  return {};
}

}  // namespace

QINGYA_COMPONENT(UIDramaShop);

DramaShopType UIDramaShop::GetShopType() {
  const shop_Info* shop = CurrentShop();
  // Without a shop row the kind falls back to Skill, so the caller still gets a merchant.
  if (!shop) return DramaShopType::Skill;
  // The drawn index is cast straight to the kind, so the weights must stand in the enum's order:
  // index 2 is Medicine.
  return static_cast<DramaShopType>(
      RandomExtension::GetRandomIndex(std::vector{shop->Skill, shop->Equip, shop->Medicine, shop->Prop}));
}

void UIDramaShop::Load(LayoutReader& in) {
  MerchantStall::Load(in);
  QINGYA_FIND(in, titleText);
  in.Find("qualityProbability", odds);
}

void UIDramaShop::Init(DramaShopType kind) {
  shopType = kind;
  titleText->SetText(kSignTexts[static_cast<int>(kind)]);
  // Style rows count from 1 and kinds from 0, so Prop, which is 3, takes row 4. Without a row the
  // stall keeps its pictures.
  if (const auto* style = StaticData::GetInfo<shopStyle_Info>(static_cast<int>(kind) + 1)) {
    Loader().SetImageIcon(title, style->Title);
    Loader().SetImageIcon(frame, style->Bg);
    Loader().SetImageIcon(role, style->Role);
  }
  // Comes last, since DrawWares depends on the kind set above.
  BeginVisit();
}

GameItemList UIDramaShop::DrawWares() {
  const shop_Info* shop = CurrentShop();
  // Without a shop row both the weights and the wares are empty.
  std::vector<float> weights = shop ? shop->QualityWeights() : std::vector<float>{};
  GameItemList wares = shop ? DrawKind(shopType, weights, shop->ID) : GameItemList{};
  // After the draw, which adds the fates' bonuses.
  odds->SetOdds(weights);
  return wares;
}

}  // namespace qingya
