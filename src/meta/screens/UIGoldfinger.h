#pragma once

#include "meta/screens/FramedScreen.h"

namespace qingya {

class Merchant;
class UIGoldfingerShopPanel;
class UITaskPanel;

/// The system screen of a life: a shop that takes soul crystals, the current task, and a merchant who drops
/// fairy stones when he is tapped.
class UIGoldfinger : public FramedScreen {
 public:
  /// Gives a piece of the blind box's equipment, once a life.
  static void SwayAward();

  void Refresh() override;
  void Hide() override;
  void Close() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnStart() override;

 private:
  static constexpr int kPaidTaps = 100;

  void ClickMerchant();
  void Throw(Node& stone);
  void Land(Node& stone);

  Ref<UIGoldfingerShopPanel> shop;
  Ref<UITaskPanel> task;
  Ref<Merchant> merchant;
  int clickCount = kPaidTaps;
  /// Each pays when it lands.
  int stonesInFlight = 0;
};

}  // namespace qingya
