#pragma once

#include <memory>

#include "framework/Singleton.h"
#include "framework/TimerSystem.h"

namespace qingya {

/// Starts the game: the loading screen, the privacy consent, the design sheets, the login, the first screen.
class Main : public MonoSingleton<Main> {
 public:
  /// Switches on the hidden extras of the life and home screens.
  static constexpr bool kIsEgg = true;

  /// Builds the interface's root, with no panel in it yet, and connects the lower layers to the game.
  static void SetUpScene();
  /// `SetUpScene`, and the start-up sequence from the next frame on.
  static void Launch();
  /// Binds the player to the design variant that the sheets impose, if they impose one.
  static void GetABSetting();

 protected:
  void OnStart() override;

 private:
  static void GameInit();
  void TrackLaunch();
  void TrackPlayTime();
  void ShowLoadUI();
  void LoadSheets();
  void OfferLogin();
  void LoginFinsh();
  static void StartGame();
  static void HideLoad();
  static void JumpMain();

  TimerTask timeTask;
  /// Keeps the home screen's sprites, made while the loading screen waits, until home has shown.
  std::shared_ptr<const Object> homeAhead;
};

}  // namespace qingya
