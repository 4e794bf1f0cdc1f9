/*
 * Adds a click sound and a press animation to a button. The animation is a component of its own
 * that Load attaches on request; its movements all go through ScaleTo and are relative to the
 * scale stored at creation.
 */
#include "framework/ButtonExt.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutReader.h"
#include "framework/UIHooks.h"

namespace qingya {
namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kPopScale = 1.05f;

}  // namespace

QINGYA_COMPONENT(ButtonExt);
QINGYA_COMPONENT(ButtonClickAnim);

void ButtonExt::Load(LayoutReader& in) {
  Button::Load(in);
  in.Read("enableAnim", enableAnim);
  if (enableAnim) GetNode().GetOrAddComponent<ButtonClickAnim>();
}

// Click is virtual, so an override in a derived class is what runs.
void ButtonExt::OnCreate() { onClick.Add(Bind(this, &ButtonExt::Click)); }

void ButtonExt::Click() { UIHooks::Instance().playClick(); }

void ButtonClickAnim::Load(LayoutReader& in) {
  in.Read("scaleVolume", scaleVolume);
  if (scaleVolume == 0) scaleVolume = kDefaultScaleVolume;
}

Tween ButtonClickAnim::ScaleTo(float factor) {
  // Ends the running tween first, or two of them would write the same scale.
  tweener.Kill();
  return tweener = Tweens::Scale(this, orgScale * factor, kPressSeconds);
}

void ButtonClickAnim::OnPointer(PointerKind kind, const PointerEvent&) {
  // Handles lets through only Down and Up, so anything else here is a release.
  isHeld = kind == PointerKind::Down;
  if (isHeld) GetNode().SetScale(orgScale);
  ScaleTo(isHeld ? scaleVolume : 1);
}

void ButtonClickAnim::Clicked() {
  GetNode().SetScale(orgScale);
  ScaleTo(kPopScale).OnComplete([this] { GetNode().SetScale(orgScale); });
}

// A button that vanishes under the pointer never hears the release.
void ButtonClickAnim::OnDisable() {
  if (std::exchange(isHeld, false)) ScaleTo(1);
}

}  // namespace qingya
