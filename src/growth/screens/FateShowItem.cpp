/*
 * Fills badges with the fates in the saved list and opens a popup for the one tapped.
 */
#include "growth/screens/FateShowItem.h"

#include "data/records/FateData.h"
#include "data/tables/StaticData.h"
#include "growth/screens/UIFateInfoPanel.h"

namespace qingya {

QINGYA_COMPONENT(FateShowItem);

void FateShowItem::ShowOwned(const std::vector<Ref<FateShowItem>>& badges) {
  const auto fates = StaticData::GetInfoListInId<fate_Info>(FateDataManager::Data().fateList);
  // With 3 fates and 5 badges, badges 0 to 2 are filled and 3 and 4 hidden; fates beyond the last
  // badge are not shown.
  for (std::size_t i = 0; i < badges.size(); ++i) {
    badges[i]->SetActive(i < fates.size());
    if (i < fates.size()) badges[i]->SetData(*fates[i]);
  }
}

void FateShowItem::Load(LayoutReader& in) { QINGYA_FIND(in, fateItem_Btn, fateItem); }

void FateShowItem::OnCreate() { fateItem_Btn->onClick.Add(Bind(this, &FateShowItem::ShowInfo)); }

void FateShowItem::SetData(const fate_Info& fate) {
  info = &fate;
  fateItem->Show(fate);
}

void FateShowItem::ShowInfo() {
  if (!info) return;
  // Captures the row itself, so a later SetData on this badge cannot change what the popup shows.
  UIManager::ShowAsynPopUp<UIFateInfoPanel>([fate = info](UIFateInfoPanel& popup) { popup.Init(*fate); });
}

}  // namespace qingya
