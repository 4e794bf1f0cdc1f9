#pragma once

#include "framework/Panels.h"

namespace qingya {

struct m_fate_Info;

/// The card of one talent. It is locked until the talent is bought; from then on a tap switches it.
class UITalentItem : public MonoBase {
 public:
  /// Pays for a talent and plays `sound`, or offers the player more soul crystals and gives false.
  static bool Buy(const m_fate_Info& talent, const char* sound);

  /// Null hides the card.
  void SetData(const m_fate_Info* talent);
  const m_fate_Info* Info() const { return info; }
  bool IsLocked() const;
  void UpdateUI();

  void Select();
  void UnSelect();
  /// Takes over the taps on a locked card.
  void SetClickAction(Callback<UITalentItem&> action) { clickAction = std::move(action); }

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Click();
  void ShowActivation();

  Ref<Image> icon;
  Ref<TextExt> des;
  Ref<ButtonExt> click;
  Ref<Node> lockImage, lockBg, select, activate, unactivated, bgBreak, effect;
  const m_fate_Info* info = nullptr;
  Callback<UITalentItem&> clickAction;
};

}  // namespace qingya
