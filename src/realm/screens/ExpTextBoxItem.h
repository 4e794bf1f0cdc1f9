#pragma once

#include <string>
#include <vector>

#include "data/tables/TextBoxInfo.h"
#include "framework/Panels.h"

namespace qingya {

class OptionAdItem;
struct StoryOption;

/// One box of an expedition's log. Showing a row applies its rewards; its options hold the log until one has
/// been chosen.
class ExpTextBoxItem : public MonoBase {
 public:
  void Init(const TextBoxInfo& row);
  /// A box of plain text, with one button if there is an `option`.
  void Init(const std::string& text, const std::string& option = {}, const Action& clickAction = {});
  void Load(LayoutReader& in) override;

 private:
  void ShowOptions();
  void ShowRweard();
  /// An option that runs its action and lets the log go on.
  void CreateOption(const std::string& text, const Action& clickAction);
  void CreateOption(const std::string& text, bool isAd, const Action& clickAction);
  void Choose(const StoryOption& option);
  void Recycle();

  Ref<Node> btnGroup, ageTag;
  Ref<TextExt> age, des;
  TextBoxInfo info;
  std::vector<Ref<OptionAdItem>> optionItems;
  bool isAnswered = false;
};

}  // namespace qingya
