#pragma once

#include <vector>

#include "framework/Panels.h"
#include "realm/RealmDraws.h"

namespace qingya {

class QualityOddsBar;
class UIExperienceBlessItem;
class UIExperienceProgress;

/// The offer of three blessings after a victory. It ends when one is taken.
class UIExperienceBless : public UIBase {
 public:
  /// `qualityList` weighs the six qualities.
  void Init(std::vector<float> qualityList);
  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  /// A part of the panel that slides to its place in the layout.
  struct Entrance {
    Ref<Node> node;
    float fromY, toY, delay;
  };

  void RandomItem();
  void RefreshItem(UIExperienceBlessItem& card);
  void Select(UIExperienceBlessItem& card);
  void Sure();

  Ref<Node> title;
  Ref<ButtonExt> ad, sure;
  std::vector<Ref<UIExperienceBlessItem>> itemList;
  Ref<UIExperienceProgress> progress;
  Ref<QualityOddsBar> qualityProbability;
  std::vector<Entrance> entrances;
  Ref<UIExperienceBlessItem> selectItem;
  BlessingDraw draw;
};

}  // namespace qingya
