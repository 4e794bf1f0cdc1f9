#pragma once

#include "framework/Panels.h"
#include "life/screens/AwardItem.h"

namespace qingya {

struct gift_Info;

/// An item slot of the rebirth track, which may be locked or claimed.
class UIRinneAwardItem : public AwardItem {
 public:
  void UpdateUI(bool isLock, bool isAlready);
  void Load(LayoutReader& in) override;

 private:
  Ref<Node> lockImage, label, black;
};

/// One step of the rebirth track: a free award and a premium pair.
class UIRinneItem : public MonoBase {
 public:
  /// The step's three awards, the free one first.
  static GameItemList AwardsOf(const gift_Info& step);

  void SetData(const gift_Info& step);
  void UpdateAward();
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  bool IsReached() const;
  /// What a claim would pay once the step is reached.
  GameItemList Unclaimed() const;
  void Get();

  Ref<UIRinneAwardItem> RinneAwardItem1, RinneAwardItem2, RinneAwardItem3;
  Ref<ButtonExt> UIRinneItem_Btn;
  Ref<TextExt> rinneCount;
  Ref<Node> blackBg;
  /// The rebirths that the step needs.
  int rinne = 0;
};

}  // namespace qingya
