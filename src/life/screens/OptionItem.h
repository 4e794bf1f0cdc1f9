#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

/// An option button of a story. It serves one click for each `Init`.
class OptionItem : public MonoBase {
 public:
  void Init(const std::string& mes, Action action);
  const std::string& Label() const { return des->GetText(); }

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

  Ref<ButtonExt> optionItem;

 private:
  void Click();
  void ShowPress(bool isPressed);

  Ref<TextExt> des;
  Ref<Node> press;
  Action clickAction;
};

/// An option that may cost a rewarded video, and that stays in its box after the choice.
class OptionAdItem : public OptionItem {
 public:
  void ShowADICON(bool isAd);
  void OnDisableBtn() { optionItem->SetInteractable(false); }

  void Load(LayoutReader& in) override;

 private:
  Ref<Node> ad;
};

/// An option of the event popup, which can also be marked as the one taken last time.
class DramaOptionItem : public OptionAdItem {
 public:
  void ShowLast() { last->SetActive(true); }

  void Load(LayoutReader& in) override;

 private:
  Ref<Node> last;
};

}  // namespace qingya
