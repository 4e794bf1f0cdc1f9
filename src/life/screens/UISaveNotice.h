#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

/// Tells the player what befell the saves: a record that was reset and where its copy went, a save that
/// cannot be read, saving that keeps failing. It has one button, as there is nothing to choose.
class UISaveNotice : public UIBase {
 public:
  /// Shows the text over whatever is on screen, or adds it to the notice already shown.
  static void Show(const std::string& text);

  void Init(const std::string& text);
  /// Adds a paragraph to what is shown.
  void Add(const std::string& text);
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  Ref<TextExt> des;
  Ref<ButtonExt> confirm;
  std::string shown;
};

}  // namespace qingya
