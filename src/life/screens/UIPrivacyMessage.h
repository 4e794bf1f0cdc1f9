#pragma once

#include "framework/Panels.h"

namespace qingya {

/// Asks for consent to the privacy terms at every launch until it is given. Declining quits the game.
class UIPrivacyMessage : public UIBase {
 public:
  void Init(Action action) { success = std::move(action); }
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Confirm();
  /// In the browser, and says where the page is for when no browser comes up.
  void OpenPolicy();

  Ref<ButtonExt> confirm, cancel, click;
  Ref<TextExt> place;
  Ref<Node> dialog;
  Action success;
};

}  // namespace qingya
