#pragma once

#include "life/screens/AwardItem.h"

namespace qingya {

/// One realm's stop on the life path, with its reward: locked, waiting or claimed.
class LifeAwardItem : public AwardItem {
 public:
  void Init(int realm);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void SetIcon(const std::string& iconName) override;
  void SetCount(int num) override;

 private:
  bool IsLocked() const;
  bool CanClaim() const;
  void UpdateUI();
  void Get();

  Ref<Node> black, lingQu, lightLine, redPoint;
  Ref<TextExt> levelText, levelText2;
  Ref<ButtonExt> get;
  int level = 0;
};

}  // namespace qingya
