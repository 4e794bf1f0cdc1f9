#pragma once

#include <optional>
#include <string>

#include "data/records/GuideData.h"
#include "framework/Panels.h"
#include "meta/guide/GuideView.h"

namespace qingya {

/// The popup that a guide plays in: the mask, 小满 with her speech bubble, and a shade that holds taps back.
class GuideUI : public UIBase {
 public:
  /// Loads the guide and starts it.
  void Init(GuideType type);

  /// 小满 slides in from the right, or moves over when she is there already, and speaks. An x of 0 means her
  /// usual place.
  void ShowHeroAndTip(const std::string& text, Vec2 pos);
  void HideHeroAndTip();

  void ShowGuideView(GuideTarget target, bool isAnim, const Action& done);
  void CloseGuideView() { guideView->SetActive(false); }

  void OpenShade();
  /// With `isTapAnywhere` the bubble says that any tap goes on.
  void CloseShade(bool isTapAnywhere);

  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnDestroy() override;

 private:
  /// Pops the bubble open and types the text into it.
  void ShowTip(const std::string& text);
  void StopTipAnims();

  Ref<GuideView> guideView;
  Ref<Node> guideGroup, guideTip, tipBg, prompt, shade;
  Ref<TextExt> tipText;
  std::optional<GuideType> guide;
};

}  // namespace qingya
