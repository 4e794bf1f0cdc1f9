/*
 * Shows the head start on offer and hands `Go` to the video as its callback. `Show` fetches the
 * offer, `Go` uses it up, and `ResumeAtNewAge`, passed to the switch screen, clears the old text
 * boxes and continues the life.
 */
#include "growth/screens/UITimeTravel.h"

#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "growth/TimeTravel.h"
#include "life/screens/TalkingFigure.h"
#include "life/screens/UIGame.h"
#include "life/screens/UISwitch.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

void ResumeAtNewAge() {
  UIManager::HideUI<UITimeTravel>();
  UISwitch::Open();
  if (UIGame* life = UIManager::GetBase<UIGame>()) {
    life->CleanAllTextBoxItemList();
    life->ContinueClick();
  }
}

}  // namespace

QINGYA_COMPONENT(UITimeTravel);

int UITimeTravel::GetTargetAge() { return TimeTravel::GetOffer().value_or(HeadStart{}).age; }

void UITimeTravel::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, des, ad, close);
}

void UITimeTravel::OnCreate() {
  ad->onClick.Add(Bind(this, &UITimeTravel::AD));
  close->onClick.Add(Bind(this, &UITimeTravel::Hide));
}

void UITimeTravel::Show() {
  UIBase::Show();
  GetNode().GetComponent<TalkingFigure>()->Play();
  offer = TimeTravel::GetOffer();
  ad->SetInteractable(offer.has_value());
  if (!offer) return;
  // Levels count from 1, so the subtraction keeps a realm's last level inside it: level
  // `kLevelsPerRealm` gives realm 1 and the next level gives 2.
  const int realm = (offer->roleLevel - 1) / GameData::kLevelsPerRealm + 1;
  if (const auto* row = StaticData::GetInfo<LevelInfo_Info>(realm)) {
    des->SetText(
        fmt::format("岁月流转，时空穿梭\n让你跨越无聊人生\n直达<color=red>{}岁</color>开启新生\n"
                    "拥有<color=red>【{}】</color>实力！",
                    offer->age, row->Name));
  }
}

void UITimeTravel::AD() { SDKManager::ShowVideo(VideoType::reborn_pass, Bind(this, &UITimeTravel::Go)); }

void UITimeTravel::Go() {
  // Emptying `offer` first makes a second callback return at the next line, so one offer is
  // applied at most once.
  const std::optional<HeadStart> taken = std::exchange(offer, std::nullopt);
  if (!taken) return;
  UISwitch::Close(ResumeAtNewAge);
  taken->Apply();
}

}  // namespace qingya
