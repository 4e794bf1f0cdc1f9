#pragma once

#include "engine/tween/Tween.h"
#include "framework/MonoBase.h"

namespace qingya {

/// Which root a panel is placed under.
enum class UIType { Normal = 0, Fixed = 1, PopUp = 2, Load = 3, None = 4 };

/// Base of every panel. `UIManager` builds one from the layout that has its class's name. Unless the layout
/// says otherwise, a panel fills the canvas and blocks what lies beneath it.
class UIBase : public MonoBase {
 public:
  virtual void Show();
  /// Runs right after `Show`; panels fill themselves here.
  virtual void Refresh() {}
  /// From here on the panel takes no input, although a popup takes a moment to fade.
  virtual void Hide();

  void Load(LayoutReader& in) override;

  bool isHide = false;
  UIType type = UIType::Normal;
  /// Lets taps through and holds up no queued popup: toasts, hints, the load indicator.
  bool isOverlay = false;

 protected:
  virtual void ShowAnim();
  virtual void HideAnim();
  virtual void AddEventListners() {}
  virtual void RemoveEventListners() {}

  void OnDestroy() override;

 private:
  Tween fade;
};

}  // namespace qingya
