#pragma once

#include <string>
#include <vector>

#include "framework/Panels.h"

namespace qingya {

class ToggleExt;
class UICharacterPanel;
class UIFatePanel;
class UISpiritRootPanel;

/// The wizard on which every life begins: looks and nature, fates, spirit roots, and then the life screen.
/// There is no way back to an earlier step, and each life gets a fresh wizard.
class UIRoleCreation : public UIBase {
 public:
  /// Changes the portrait, its caption and its frame.
  void SetRole(const std::string& portrait, const std::string& des, const std::string& frame);
  /// Shows what a long life can earn.
  static void OpenLife();

  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Next();
  void ShowRole(const std::string& portrait);
  void StartGame();

  Ref<UICharacterPanel> characterPanel;
  Ref<UIFatePanel> fatePanel;
  Ref<UISpiritRootPanel> spiritRootPanel;
  std::vector<Ref<ToggleExt>> stageGroup;
  Ref<Image> levelFrame, role;
  Ref<TextExt> looks;
  Ref<ButtonExt> lifeBtn;
  /// The next step to run.
  int index = 0;
};

}  // namespace qingya
