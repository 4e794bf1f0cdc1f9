#pragma once

#include <vector>

#include "framework/Panels.h"
#include "framework/WidgetList.h"
#include "meta/Favour.h"

namespace qingya {

class ScrollView;
class UIRecordRolePanel;

/// The card of one person in the directory.
class UIRecordRoleItem : public MonoBase {
 public:
  void UpdateUI(const NPC_Info& info, UIRecordRolePanel& directory);
  void SelectHint() { Mark(true); }
  void UnSelect() { Mark(false); }
  const NPC_Info& Npc() const { return *npcInfo; }

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void Mark(bool isSelected);

  Ref<ButtonExt> UIRecordRoleItem_Btn;
  Ref<Image> UIRecordRoleItem_Image, role, nameBg;
  Ref<TextExt> name;
  Ref<Node> select;
  Ref<UIRecordRolePanel> panel;
  const NPC_Info* npcInfo = nullptr;
};

/// The directory of lovers or of friends: a row of cards, and the page of the selected person, whose favour a
/// gift or a video raises.
class UIRecordRolePanel : public MonoBase {
 public:
  /// Lists the lovers or the friends, and selects the first.
  void UpdateUI(bool isLove);
  void SelectItem(UIRecordRoleItem& card);

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  void ShowPage(const NPC_Info& npc);
  void LeftBtn() { SelectNeighbour(-1); }
  void RigthBtn() { SelectNeighbour(1); }
  void SelectNeighbour(int direction);
  void UpdateHeart();
  void UpdateGift();
  void Check();
  void Confirm();
  void AddFavour(int added);

  Ref<Image> name, role, bg, desBG;
  Ref<TextExt> left, right;
  /// Their number sets the ceiling of favour.
  std::vector<Ref<Image>> heartImage;
  Ref<ButtonExt> check, confirm, leftBtn, rightBtn;
  Ref<Node> gift, ad, flutterParent;
  Ref<ScrollView> group;
  /// Whether the page's texts take the colour of the person's style.
  bool isChangeWhite = true;

  WidgetList<UIRecordRoleItem> roleItemList{*this, "UIRecordRoleItem"};
  Ref<UIRecordRoleItem> select;
  RoleType type = RoleType::Love;
};

}  // namespace qingya
