/*
 * Keeps a purse's label in step with its record: enabling writes the amount and starts listening
 * for `changeEvent`, disabling stops that. The two currencies differ only in their event and their
 * `Amount`.
 */
#include "life/screens/CurrencyItem.h"

#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"

namespace qingya {

QINGYA_COMPONENT(CurrencyItem);
QINGYA_COMPONENT(AtmaItem);
QINGYA_COMPONENT(FairyStoneItem);

void LiveCurrencyItem::OnEnable() {
  ShowAmount();
  EventSystem::Register(changeEvent, Bind(this, &LiveCurrencyItem::ShowAmount));
}

void LiveCurrencyItem::OnDisable() {
  EventSystem::Cancel(changeEvent, Bind(this, &LiveCurrencyItem::ShowAmount));
}

int AtmaItem::Amount() const { return PlayerDataManager::Data().Atma; }

int FairyStoneItem::Amount() const { return GameDataManager::Data().fairyStone; }

}  // namespace qingya
