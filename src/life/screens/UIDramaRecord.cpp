/*
 * Switches the story record between the main events and a role list that serves both the lovers
 * and the friends tab. A tab's toggle leads to ChangeToggle, which shows one panel and refreshes
 * it. Each showing starts on the main tab, and hiding destroys the screen.
 */
#include "life/screens/UIDramaRecord.h"

#include "data/records/GuideData.h"
#include "engine/ui/Toggle.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIGame.h"
#include "meta/screens/UIRecordMainPanel.h"
#include "meta/screens/UIRecordRolePanel.h"

namespace qingya {

QINGYA_COMPONENT(UIDramaRecord);

void UIDramaRecord::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, main, role, close, close2, tab);
}

void UIDramaRecord::OnCreate() {
  close->onClick.Add(Bind(this, &UIDramaRecord::Close));
  close2->onClick.Add(Bind(this, &UIDramaRecord::Close));
  for (int index = 0; index < std::ssize(tab); ++index) {
    // The tab being switched off reports too; only the one switched on may change the panels.
    tab[index]->onValueChanged.Add(Bind(this, [this, index](bool isOn) {
      if (isOn) ChangeToggle(index);
    }));
  }
}

void UIDramaRecord::OnStart() {
  EventSystem::Broadcast(Const::Event_DramaRecordGuide, static_cast<int>(GuideType::DramaRecordGuide));
}

void UIDramaRecord::Show() {
  UIBase::Show();
  // Set without an event, so that the refresh runs once, by the call below, even if this tab was
  // on already.
  tab[kMainTab]->SetOnWithoutNotify(true);
  ChangeToggle(kMainTab);
}

void UIDramaRecord::Hide() {
  UIBase::Hide();
  // Nothing is carried over: a story handed to LookBackOn lasts only until the record hides.
  UIManager::Destroy<UIDramaRecord>();
}

void UIDramaRecord::LookBackOn(LifeStory story) { main->Keep(std::move(story)); }

void UIDramaRecord::SelectToggle(int index) { tab.at(index)->SetOn(true); }

void UIDramaRecord::ChangeToggle(int index) {
  main->SetActive(index == kMainTab);
  role->SetActive(index != kMainTab);
  index == kMainTab ? main->UpdateUI() : role->UpdateUI(index == kLoversTab);
}

void UIDramaRecord::Close() {
  UIManager::GetBase<UIDiePopup>() ? UIManager::ShowAsyn<UIDiePopup>() : UIManager::ShowAsyn<UIGame>();
}

}  // namespace qingya
