/*
 * Shows one blessing or skill as a card and plays its turning over. Both UpdateInfo overloads fill
 * the texts and share ShowLook for the icons and quality colours, but only the blessing one sets
 * info. TurnOver clears info while the card shrinks, which tells the owner and SetSelected that
 * there is nothing on it yet.
 */
#include "realm/screens/UIExperienceBlessItem.h"

#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "framework/StringExtension.h"
#include "realm/screens/RealmIcons.h"

namespace qingya {
namespace {

constexpr float kUnselectedScale = 0.95f;
constexpr float kScaleSeconds = 0.25f;

/// The last of the four values is a count, and is shown as it stands.
std::string Describe(const std::string& pattern, const TextList& values) {
  using StringExtension::ToPercentage;
  // Reads four values unchecked, so the row must supply that many.
  return StringExtension::Format(pattern, ToPercentage(values[0]), ToPercentage(values[1]),
                                 ToPercentage(values[2]), values[3]);
}

}  // namespace

QINGYA_COMPONENT(UIExperienceBlessItem);

void UIExperienceBlessItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, typeIcon, icon, bg, UIExperienceBlessItem_ItemBG, des, name, refresh,
              UIExperienceBlessItem_Btn, select);
}

void UIExperienceBlessItem::OnCreate() {
  UIExperienceBlessItem_Btn->onClick.Add(Bind(this, [this] { selectAction(*this); }));
  refresh->onClick.Add(Bind(this, [this] { refrechAction(*this); }));
}

void UIExperienceBlessItem::UpdateInfo(const GameItemPtr& blessing) {
  info = blessing;
  const auto* row = StaticData::GetInfo<fate_mj_Info>(blessing->id);
  if (!row) return;
  name->SetText(row->Name);
  des->SetText(Describe(row->Des1, row->Params()));
  ShowLook(row->Type, row->Icon, blessing->blessData.value_or(BlessData()).type);
}

void UIExperienceBlessItem::UpdateInfo(const skill_mj_Info& skill) {
  name->SetText(skill.Name);
  des->SetText(Describe(skill.Des1, skill.Params()));
  ShowLook(skill.Quality, skill.Icon, skill.Mark);
}

void UIExperienceBlessItem::ShowLook(int quality, const std::string& iconName, const std::string& faction) {
  Loader().SetImageIcon(icon, iconName);
  Loader().SetImageIcon(typeIcon, FactionIcon(faction));
  const auto* look = StaticData::GetInfo<EquipLevelInfo_Info>(quality);
  // Without a row for this quality the icons are still set, but the backgrounds and the name's
  // colour stay as they were.
  if (!look) return;
  Loader().SetImageIcon(bg, look->MjSkillBg);
  Loader().SetImageIcon(UIExperienceBlessItem_ItemBG, look->MjItemBg);
  name->SetColor(StringExtension::ToColor(look->MjColor));
}

void UIExperienceBlessItem::TurnOver(const GameItemPtr& offer) {
  info = nullptr;
  ScaleTo(0);
  // The offer is filled in at scale 0, so the change of face isn't seen.
  anim.OnComplete([this, offer] {
    SetActive(offer != nullptr);
    if (!offer) return;
    UpdateInfo(offer);
    ScaleToRest();
  });
}

void UIExperienceBlessItem::SetSelected(bool isSelected) {
  select->SetActive(isSelected);
  // Skipped while the card turns over: a new scale would kill the tween that is to bring the offer
  // in.
  if (info) ScaleToRest();
}

void UIExperienceBlessItem::ScaleTo(float scale) {
  anim.Kill();
  anim = Tweens::Scale(this, scale, kScaleSeconds);
}

void UIExperienceBlessItem::ScaleToRest() { ScaleTo(select->IsActive() ? 1 : kUnselectedScale); }

}  // namespace qingya
