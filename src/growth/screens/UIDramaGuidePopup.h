#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

class DramaSceneBase;

/// The opening: how the gate of heaven came to be nailed shut, and the player to be reborn. Three scenes pass
/// by themselves, one is played, and the last leads into character creation.
class UIDramaGuidePopup : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  static void PlayVoiced(DramaSceneBase& scene, const std::string& voice, Action next);
  void ShowEvening2();
  void ShowBattle();
  void ShowBlackPopup();
  void ShowEvening3();
  void ShowEvening5();
  void SpeakLastWords();
  void StartGame();

  Ref<DramaSceneBase> dramaScene1, dramaScene2, battlePopup, blackPopup, dramaScene3, dramaScene5;
  Ref<ButtonExt> start;
  bool hasBegun = false;
};

/// Explains what to do in the opening's played scene.
class UIDramaGuideDes : public UIBase {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  Ref<ButtonExt> close;
};

}  // namespace qingya
