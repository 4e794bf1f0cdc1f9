#pragma once

#include <vector>

#include "growth/screens/TierBadge.h"

namespace qingya {

/// The badge of a fate that the character has. A tap tells what the fate does.
class FateShowItem : public MonoBase {
 public:
  /// Shows the fates of this life on the first badges, and hides the others.
  static void ShowOwned(const std::vector<Ref<FateShowItem>>& badges);

  void SetData(const fate_Info& fate);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void ShowInfo();

  Ref<ButtonExt> fateItem_Btn;
  Ref<TierBadge> fateItem;
  const fate_Info* info = nullptr;
};

}  // namespace qingya
