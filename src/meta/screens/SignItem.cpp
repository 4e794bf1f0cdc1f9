/*
 * Fills one sign-in day: Init sets its two state marks, builds an item from the row's reward
 * cells, shows it and keeps it for Reward.
 */
#include "meta/screens/SignItem.h"

#include "data/tables/MetaRows.h"
#include "engine/ui/LayoutReader.h"
#include "life/OneTimeReward.h"
#include "life/screens/AwardItem.h"

namespace qingya {

QINGYA_COMPONENT(SignItem);

void SignItem::Load(LayoutReader& in) { QINGYA_FIND(in, light, black, awardItem); }

void SignItem::Init(const sign_Info& row, bool isSigned, bool isSelected) {
  light->SetActive(isSelected);
  black->SetActive(isSigned);
  gameItem = OneTimeReward::FromCells(row.GetType, row.GameItemID, row.GetCount);
  awardItem->SetData(gameItem);
}

}  // namespace qingya
