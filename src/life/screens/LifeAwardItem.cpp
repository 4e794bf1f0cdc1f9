/*
 * Shows one realm's reward and hands it out once. `Init` sets the realm, refreshes the marks and
 * fills the slot; `IsLocked` and the claimed record decide both what is shown and whether `Get`
 * may grant anything.
 */
#include "life/screens/LifeAwardItem.h"

#include "data/records/RewardRecords.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "framework/Panels.h"
#include "life/OneTimeReward.h"
#include "platform/SDKManager.h"

namespace qingya {

QINGYA_COMPONENT(LifeAwardItem);

void LifeAwardItem::Load(LayoutReader& in) {
  AwardItem::Load(in);
  QINGYA_FIND(in, black, lingQu, lightLine, redPoint, levelText, levelText2, get);
}

// The base's tap, which shows the item's card, is left out: here a tap claims.
void LifeAwardItem::OnCreate() { get->onClick.Add(Bind(this, &LifeAwardItem::Get)); }

void LifeAwardItem::Init(int realm) {
  level = realm;
  const auto* realmRow = StaticData::GetInfo<LevelInfo_Info>(level);
  const auto* reward = StaticData::GetInfo<plot_jl_Info>(level);
  // A realm that lacks either row hides its stop; a later `Init` with both rows brings it back.
  SetActive(realmRow && reward);
  if (!realmRow || !reward) return Log::Error("the life path has no reward for realm {}", level);
  UpdateUI();
  levelText->SetText(realmRow->Name + "期");
  levelText2->SetText(levelText->GetText());
  // `SetIcon` reads `level` through `IsLocked`, so the realm must be set before the data.
  SetData(OneTimeReward::FromCells(reward->GetType, reward->GameItemID, reward->GetCount));
}

void LifeAwardItem::SetIcon(const std::string& iconName) {
  AwardItem::SetIcon(IsLocked() ? "chdf_" + iconName : iconName);
}

void LifeAwardItem::SetCount(int num) {
  AwardItem::SetCount(num);
  count->SetText(fmt::format("x{}", num));
}

// The highest realm reached is itself open: with a maximum of 3, stop 3 is open and stop 4 locked.
bool LifeAwardItem::IsLocked() const { return LifeDataManager::Data().maxRoleLevel < level; }

bool LifeAwardItem::CanClaim() const { return !IsLocked() && !LifeDataManager::GetIsGet(level); }

void LifeAwardItem::UpdateUI() {
  lingQu->SetActive(LifeDataManager::GetIsGet(level));
  black->SetActive(IsLocked());
  lightLine->SetActive(!IsLocked());
  redPoint->SetActive(CanClaim());
}

void LifeAwardItem::Get() {
  // The claim is recorded only after a successful grant, so a failed one can be tapped again.
  if (!CanClaim() || !OneTimeReward::Grant(AwardSourceType::Life, info)) return;
  LifeDataManager::GetAward(level);
  UpdateUI();
  SDKManager::TrackEvent("iaa", fmt::format("peak_get_{}", level));
}

}  // namespace qingya
