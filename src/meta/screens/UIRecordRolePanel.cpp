/*
 * Fills a row of cards with the lovers or the friends and shows the page of the selected one. A
 * press on a card or an arrow ends in SelectItem(), which moves the highlight and redraws the page
 * and the hearts. Confirm() raises the selected person's favour by a stored gift, or by a video
 * when there is none. A card points to its table row and to the panel, so UpdateUI() must fill it
 * before it is pressed or selected.
 */
#include "meta/screens/UIRecordRolePanel.h"

#include "data/records/PlayerRecords.h"
#include "data/records/SavedRow.h"
#include "data/tables/MetaRows.h"
#include "engine/ui/ScrollView.h"
#include "framework/ObjectPool.h"
#include "framework/StringExtension.h"
#include "life/screens/UIFlutterText.h"
#include "meta/screens/UIRecordPopup.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr float kSelectSeconds = 0.25f;

Color ToColor(const IntList& rgb) {
  // Anything but three cells, such as an empty list, gives the default ink colour.
  return rgb.size() == 3 ? Color::FromBytes(rgb[0], rgb[1], rgb[2]) : Palette::kInk;
}

}  // namespace

QINGYA_COMPONENT(UIRecordRoleItem);
QINGYA_COMPONENT(UIRecordRolePanel);

void UIRecordRoleItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, UIRecordRoleItem_Btn, UIRecordRoleItem_Image, role, nameBg, name, select);
}

void UIRecordRoleItem::OnCreate() {
  UIRecordRoleItem_Btn->onClick.Add(Bind(this, [this] { panel->SelectItem(*this); }));
}

void UIRecordRoleItem::UpdateUI(const NPC_Info& info, UIRecordRolePanel& directory) {
  npcInfo = &info;
  panel = directory;
  name->SetText(info.Name);
  Loader().SetImageIcon(role, info.Head);
  if (const auto* style = FindSavedRow<npcStyle_Info>(info.Color)) {
    Loader().SetImageIcon(nameBg, style->NameBg);
    Loader().SetImageIcon(UIRecordRoleItem_Image, style->RoleItemBg);
    name->SetColor(ToColor(style->FontColor));
  }
  // A reused card may still carry the highlight of the person it showed last.
  UnSelect();
}

void UIRecordRoleItem::Mark(bool isSelected) {
  select->SetActive(isSelected);
  // A scaling still under way is stopped first, or it would compete with the new one over the same
  // size.
  Tweens::Kill(this);
  Tweens::Scale(this, isSelected ? kSelectedScale : 1, kSelectSeconds);
}

void UIRecordRolePanel::Load(LayoutReader& in) {
  QINGYA_FIND(in, name, role, bg, desBG, left, right, heartImage, check, confirm, leftBtn, rightBtn, gift, ad,
              flutterParent, group);
  in.Read("isChangeWhite", isChangeWhite);
}

void UIRecordRolePanel::OnCreate() {
  check->onClick.Add(Bind(this, &UIRecordRolePanel::Check));
  confirm->onClick.Add(Bind(this, &UIRecordRolePanel::Confirm));
  leftBtn->onClick.Add(Bind(this, &UIRecordRolePanel::LeftBtn));
  rightBtn->onClick.Add(Bind(this, &UIRecordRolePanel::RigthBtn));
}

void UIRecordRolePanel::UpdateUI(bool isLove) {
  type = isLove ? RoleType::Love : RoleType::Friend;
  // Dropping the old selection lets the first card filled below be selected even when it is the
  // same card as before, which SelectItem() would otherwise skip.
  select = nullptr;
  roleItemList.Show(group->Content(), Favour::People(type),
                    [this](UIRecordRoleItem& card, const NPC_Info* npc) {
                      // The card is filled first, because this gives it the person that
                      // SelectItem() reads and also clears its highlight.
                      card.UpdateUI(*npc, *this);
                      if (!select) SelectItem(card);
                    });
  group->SetHorizontalPosition(0);
  UpdateGift();
}

void UIRecordRolePanel::SelectItem(UIRecordRoleItem& card) {
  if (select.Get() == &card) return;
  if (select) select->UnSelect();
  select = card;
  card.SelectHint();
  ShowPage(card.Npc());
  UpdateHeart();
}

void UIRecordRolePanel::ShowPage(const NPC_Info& npc) {
  left->SetText(StringExtension::ToConversionSpace(npc.Des));
  right->SetText(StringExtension::ToConversionSpace(npc.Aphorism));
  Loader().SetImageIcon(name, npc.NameIcon);
  Loader().SetImageIcon(role, npc.Icon);
  const auto* style = FindSavedRow<npcStyle_Info>(npc.Color);
  // Without a style row the texts and pictures are already new, but the backgrounds and colours
  // stay as they were.
  if (!style) return;
  if (bg->IsEnabled()) Loader().SetImageIcon(bg, style->RoleBg);
  Loader().SetImageIcon(desBG, style->DesBg);
  if (!isChangeWhite) return;
  left->SetColor(ToColor(style->DesColor));
  right->SetColor(ToColor(style->DesColor));
}

void UIRecordRolePanel::SelectNeighbour(int direction) {
  if (!select) return;
  const std::vector<Ref<UIRecordRoleItem>>& cards = roleItemList.Rows();
  // With card 0 selected the left arrow gives -1, and with 5 cards the right arrow at card 4 gives
  // 5; both fail the range test.
  const auto index = std::ranges::find(cards, select) - cards.begin() + direction;
  // Hidden cards are left over from the other kind of people.
  if (index < 0 || index >= std::ssize(cards) || !cards[index]->GetNode().IsActive()) return;
  SelectItem(*cards[index]);
  group->Reveal(select->GetNode());
}

void UIRecordRolePanel::UpdateHeart() {
  for (int i = 0; i < std::ssize(heartImage); ++i) {
    heartImage[i]->SetFillAmount(Favour::HeartFill(select->Npc(), i));
  }
}

void UIRecordRolePanel::UpdateGift() {
  gift->SetActive(Favour::HasGift());
  ad->SetActive(!Favour::HasGift());
}

void UIRecordRolePanel::Check() {
  UIManager::ShowAsynPopUp<UIRecordPopup>([kind = type](UIRecordPopup& popup) { popup.Init(kind); });
}

void UIRecordRolePanel::Confirm() {
  if (!select) return;
  const NPC_Info& npc = select->Npc();
  // Full means that every heart is filled. The test comes first, so that no gift is taken and no
  // video shown for a full person.
  if (NpcDataManager::GetNpcFeel(npc.ID) >= std::ssize(heartImage) * Favour::kPerHeart) {
    UIManager::ShowMessage("该人物好感度已满");
  } else if (!Favour::HasGift()) {
    const int added = Favour::OfVideo(npc);
    SDKManager::ShowVideo(VideoType::directory_gift, Bind(this, [this, added] { AddFavour(added); }));
  } else if (const std::optional<int> added = Favour::TakeGift()) {
    AddFavour(*added);
    UpdateGift();
  }
}

void UIRecordRolePanel::AddFavour(int added) {
  NpcDataManager::AddNpcFeel(select->Npc().ID, added);
  UpdateHeart();
  // A percentage of one heart, not of the whole favour: 50 added at 200 a heart would read 25.
  const int percentOfHeart = added * 100 / Favour::kPerHeart;
  ObjectPool::SpawnAsyn<UIFlutterText>("UIFlutterTestItem", flutterParent, [=](UIFlutterText& text) {
    text.GetNode().SetLocalPosition({});
    text.Show(fmt::format("好感+{}%", percentOfHeart));
  });
}

}  // namespace qingya
