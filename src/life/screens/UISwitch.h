#pragma once

#include <memory>

#include "framework/Panels.h"

namespace qingya {

/// The curtain that every change of the full screen happens behind. It takes all input until it is gone.
class UISwitch : public UIBase {
 public:
  /// Closes the curtain and runs `closeAction`, which must see to it that `Open` is called.
  static void Close(const Action& closeAction);
  /// Opens the curtain after a short pause, and then runs `openAction`.
  static void Open(Action openAction = {});
  /// Destroys every screen and popup but the curtain.
  static void DestroyScreens();

  /// The whole change: behind the closed curtain `whileClosed` runs (often `DestroyScreens`), the screen `T`
  /// is shown and passed to `shown`, and the curtain opens. These outlive the old screen, so capture values
  /// only. The screen's sprites are made while the curtain closes, and kept until it has shown.
  template <class T>
  static void ChangeTo(const Action& whileClosed = {}, Callback<T&> shown = {}, const Action& opened = {}) {
    const auto ahead = UIManager::PrepareAhead<T>();
    Close([=] {
      whileClosed();
      UIManager::ShowAsyn<T>([=](T& screen) {
        (void)ahead;
        Open(opened);
        shown(screen);
      });
    });
  }

  void Show() override;
  void Load(LayoutReader& in) override;

 protected:
  /// Nothing is left to fade, and the new screen should take taps at once.
  void HideAnim() override { SetActive(false); }

 private:
  /// Moves the halves from one distance off the centre to another.
  Tween Slide(float from, float to);
  void CloseAction();
  void OpenAnim();

  Ref<Node> left, right, light;
  Action closeAction;
  Action openAction;
  Tween motion;
  TimerTask pause;
};

}  // namespace qingya
