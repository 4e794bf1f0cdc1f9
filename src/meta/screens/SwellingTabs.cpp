/*
 * Resizes a tab when its toggle state changes. SwellingTab picks Magnify or Lessen, and the
 * subclasses decide what grows: one tweens its icon's scale, the other sets its font size at once.
 */
#include "meta/screens/SwellingTabs.h"

namespace qingya {
namespace {

constexpr float kIconSeconds = 0.25f;
constexpr float kIconScaleOff = 0.75f;
constexpr float kFontOn = 33;
constexpr float kFontOff = 28;

}  // namespace

QINGYA_COMPONENT(UISystemShopToggle);
QINGYA_COMPONENT(UIHistoryTaskToggle);

void SwellingTab::OnStart() {
  ToggleExt::OnStart();
  // Sizes the tab for the state it starts in, before any change is reported.
  IsOn() ? Magnify() : Lessen();
}

void SwellingTab::ToggleChanged(bool isOn) {
  ToggleExt::ToggleChanged(isOn);
  isOn ? Magnify() : Lessen();
}

void UISystemShopToggle::Load(LayoutReader& in) {
  ToggleExt::Load(in);
  QINGYA_FIND(in, icon, lock_image);
}

void UISystemShopToggle::Magnify() { ScaleIcon(1); }

void UISystemShopToggle::Lessen() { ScaleIcon(kIconScaleOff); }

void UISystemShopToggle::ScaleIcon(float scale) {
  // After a quick on and off, two tweens would pull the scale towards different values.
  Tweens::Kill(icon);
  Tweens::Scale(icon, scale, kIconSeconds);
}

void UIHistoryTaskToggle::Load(LayoutReader& in) {
  ToggleExt::Load(in);
  QINGYA_FIND(in, text);
}

void UIHistoryTaskToggle::Magnify() { text->SetFontSize(kFontOn); }

void UIHistoryTaskToggle::Lessen() { text->SetFontSize(kFontOff); }

}  // namespace qingya
