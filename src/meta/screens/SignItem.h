#pragma once

#include "data/records/GameItemData.h"
#include "framework/MonoBase.h"

namespace qingya {

class AwardItem;
struct sign_Info;

/// One day of a sign-in card.
class SignItem : public MonoBase {
 public:
  void Init(const sign_Info& row, bool isSigned, bool isSelected);
  /// Null until `Init`.
  const GameItemPtr& Reward() const { return gameItem; }

  void Load(LayoutReader& in) override;

 private:
  Ref<Node> light, black;
  Ref<AwardItem> awardItem;
  GameItemPtr gameItem;
};

}  // namespace qingya
