#pragma once

#include "life/screens/AwardItem.h"

namespace qingya {

/// A slot of the knapsack. It marks what is worn; while it is locked, it offers one more place for a video.
class KnapsackItem : public AwardItem {
 public:
  void SetData(GameItemPtr data) override;
  void SetLocked(bool isLocked) { ad->GetNode().Parent()->SetActive(isLocked); }
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void ShowInfo() override;

 private:
  Ref<ButtonExt> ad;
  Ref<Node> putOn;
};

}  // namespace qingya
