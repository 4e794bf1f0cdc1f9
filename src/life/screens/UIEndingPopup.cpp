/*
 * Shows the two halves of the first epitaph and plays a video for either of its offers.
 */
#include "life/screens/UIEndingPopup.h"

#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "platform/SDKManager.h"

namespace qingya {

QINGYA_COMPONENT(UIEndingPopup);

void UIEndingPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, leftText, rightText, resurrection, doubleBtn);
}

void UIEndingPopup::OnCreate() {
  // The popup hides from the video's callback, not from the click itself.
  resurrection->onClick.Add(Bind(
      this, [this] { SDKManager::ShowVideo(VideoType::reborn_revive, Bind(this, &UIEndingPopup::Hide)); }));
  doubleBtn->onClick.Add([] { SDKManager::ShowVideo(VideoType::ending_double_awards, {}); });
}

void UIEndingPopup::Refresh() {
  const auto* row = StaticData::GetInfo<death_Info>(1);
  // Both phrases are read by index below, so a shorter row is logged and the labels keep their
  // text.
  if (!row || row->Des.size() < 2) return Log::Error("the first epitaph needs two phrases");
  leftText->SetText(row->Des[0]);
  rightText->SetText(row->Des[1]);
}

}  // namespace qingya
