#pragma once

#include <string>

#include "framework/UIManager.h"
#include "support/EngineTest.h"
#include "support/Player.h"

namespace qingya {

/// A run of the real game without a window, and a player to tap it. Begin with `SetUpScreens` or `Launch`.
class GameTest : public EngineTest {
 protected:
  /// As the game is after start-up, with the shipped sheets, but with no panel open and no tutorial armed.
  void SetUpScreens();
  /// Starts the game as its program does.
  void Launch();

  /// Opens a panel and waits until it has faded in.
  template <class T>
  T& Open(Callback<T&> shown = {}) {
    UIManager::ShowAsyn<T>(std::move(shown));
    Wait(0.3f);
    return Panel<T>();
  }

  /// Throws when the panel is not loaded.
  template <class T>
  static T& Panel() {
    return *Ref(UIManager::GetBase<T>());
  }

  template <class T>
  [[nodiscard]] bool WaitFor(float seconds = 10) {
    return WaitUntil(UIManager::IsShown<T>, seconds);
  }

  /// Fails the test when a label overflows its box. Saves `name`.png when `QINGYA_SHOTS` names a folder.
  void Shot(const std::string& name);

  Player player{[this] { Step(); }};
};

}  // namespace qingya
