/*
 * Shows a fighter's hit points, anger and buff icons, with bars that glide to each new value.
 */
#include "battle/screens/HpItem.h"

namespace qingya {
namespace {

constexpr float kFillSeconds = 0.25f;
constexpr float kLowShare = 0.1f;
constexpr const char* kBuffIconKeys[] = {"xuanyun"};

}  // namespace

QINGYA_COMPONENT(BuffItem);
QINGYA_COMPONENT(BuffGroupItem);
QINGYA_COMPONENT(HpItem);

void BuffItem::Load(LayoutReader& in) { QINGYA_FIND(in, buffItem_icon); }

void BuffGroupItem::AddBuff(BuffIconType type) {
  const auto setIcon = [type](BuffItem& item) { item.SetIcon(kBuffIconKeys[static_cast<int>(type)]); };
  // Each type has one slot in buffList, made on first use.
  buffList[type].Show("buffItem", this, LoaderBase::WithComponent<BuffItem>(setIcon));
}

void BuffGroupItem::CancalAll() {
  for (auto& [type, icon] : buffList) icon.Hide();
}

void HpItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, progressRed, progress, angerProgress, progressValue, buffGroupItem);
}

void HpItem::UpdateUI(int hp, int maxhp) {
  // A maximum of zero gives an empty bar instead of a division by zero.
  const float share = maxhp > 0 ? static_cast<float>(hp) / maxhp : 0;
  progressValue->SetText(fmt::format("{}/{}", hp, maxhp));
  // Stops the running tween first, or two would move the same bar at once.
  hpAnim.Kill();
  hpAnim = Tweens::FillAmount(*progress, share, kFillSeconds);
  // Judged by the new share, not the moving bar: 9 of 100 lights it, 10 does not.
  progressRed->SetActive(share < kLowShare);
}

void HpItem::UpdateAnger(float value) {
  angerTween.Kill();
  angerTween = Tweens::FillAmount(*angerProgress, value, kFillSeconds);
}

}  // namespace qingya
