#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace qingya {

/// The game's button: it clicks, and shrinks a little while it is held.
class ButtonExt : public Button {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  virtual void Click();

 private:
  bool enableAnim = true;
};

/// Shrinks its node while the pointer is down on it.
class ButtonClickAnim : public Component {
 public:
  /// A short pop.
  void Clicked();

  void Load(LayoutReader& in) override;
  bool Handles(PointerKind kind) const override {
    return kind == PointerKind::Down || kind == PointerKind::Up;
  }
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

 protected:
  void OnCreate() override { orgScale = GetNode().Scale(); }
  void OnDisable() override;

 private:
  static constexpr float kDefaultScaleVolume = 0.95f;

  Tween ScaleTo(float factor);

  float scaleVolume = kDefaultScaleVolume;
  Vec2 orgScale;
  Tween tweener;
  bool isHeld = false;
};

}  // namespace qingya
