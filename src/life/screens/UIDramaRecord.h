#pragma once

#include <vector>

#include "framework/Panels.h"

namespace qingya {

class Toggle;
class UIRecordMainPanel;
class UIRecordRolePanel;
struct LifeStory;

/// The story record: this life's main events, and the lovers and friends of all lives, on three tabs.
class UIDramaRecord : public UIBase {
 public:
  static constexpr int kMainTab = 0;
  static constexpr int kLoversTab = 1;
  static constexpr int kFriendsTab = 2;

  void SelectToggle(int index);
  /// Shows a life that has ended on the main tab.
  void LookBackOn(LifeStory story);
  /// Back to the death screen when there is one, otherwise to the life.
  void Close();

  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

  Ref<ButtonExt> close;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ChangeToggle(int index);

  Ref<UIRecordMainPanel> main;
  Ref<UIRecordRolePanel> role;
  Ref<ButtonExt> close2;
  std::vector<Ref<Toggle>> tab;
};

}  // namespace qingya
