#pragma once

#include <vector>

#include "framework/Panels.h"
#include "growth/Talents.h"

namespace qingya {

class AwardItem;
class CurrencyItem;
class UITalentItem;

/// The last stop before a life starts: the next battle talent and the next rebirth talent side by side, and
/// some soul crystals once a day for a video.
class UITalentPopup : public UIBase {
 public:
  /// Null when the whole track is bought.
  static const m_fate_Info* GetUnlockInfo(TalentType type) { return Talents::NextToBuy(type); }

  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Select(UITalentItem& card);
  /// Selects the first card that is still for sale.
  void UpdateItem();
  void UpdateData();
  void Unlock();
  void Get();
  void GoLife();

  Ref<ButtonExt> close, unLock, start, life, get;
  Ref<Node> dayGetText, dayAdIcon, unlockEffect, getBreak;
  Ref<TextExt> getText;
  Ref<AwardItem> award;
  Ref<CurrencyItem> atmaPrice;
  std::vector<Ref<UITalentItem>> itemGroup;
  Ref<UITalentItem> selectItem;
};

}  // namespace qingya
