/*
 * Carries a panel through showing and hiding. `Show` makes the panel visible and then attaches
 * listeners; `Hide` stops input first, lets `UIManager` bring up whatever waited, and only then
 * animates out and detaches. Popups fade, while the other types switch at once. Overlays keep the
 * input mode set on load.
 */
#include "framework/UIBase.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutReader.h"
#include "framework/UIManager.h"

namespace qingya {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void UIBase::Load(LayoutReader& in) {
  in.Choose("type", type,
            {{"Normal", UIType::Normal},
             {"Fixed", UIType::Fixed},
             {"PopUp", UIType::PopUp},
             {"Load", UIType::Load},
             {"None", UIType::None}});
  in.Read("overlay", isOverlay);
  Node& node = GetNode();
  if (node.HasOpenWidth() && node.HasOpenHeight()) node.SetAnchors({0, 0}, {1, 1});
  if (!in.Read("blocks", node.blocksPointer)) node.blocksPointer = true;
  if (isOverlay) node.inputMode = InputMode::Transparent;
}

void UIBase::Show() {
  if (!isOverlay) GetNode().inputMode = InputMode::Normal;
  ShowAnim();
  AddEventListners();
  isHide = false;
}

void UIBase::ShowAnim() {
  SetActive(true);
  if (type != UIType::PopUp) return;
  // A hiding fade still running would deactivate the reopened panel when it completed.
  fade.Kill();
  GetNode().SetAlpha(0);
  fade = Tweens::Fade(this, 1, kFadeSeconds);
}

void UIBase::Hide() {
  // Set before `HidePanel`, which may lead to this panel being shown again and the flag being
  // reset for the test below.
  isHide = true;
  if (!isOverlay) GetNode().inputMode = InputMode::Inert;
  UIManager::HidePanel(*this);
  // What waited for a free screen may have opened this very panel again.
  if (!isHide) return;
  HideAnim();
  RemoveEventListners();
}

void UIBase::HideAnim() {
  if (type != UIType::PopUp) return SetActive(false);
  fade.Kill();
  fade = Tweens::Fade(this, 0, kFadeSeconds).OnComplete([this] { SetActive(false); });
}

void UIBase::OnDestroy() {
  // A panel destroyed after `Hide` has been through this already, so overrides must stand repeated
  // removal.
  RemoveEventListners();
  MonoBase::OnDestroy();
}

}  // namespace qingya
