/*
 * Leads from the hub to the achievements and to the directory of people, where lovers and friends
 * share UIRolePanel and differ only in the flag that Init() passes on to the record panel.
 */
#include "meta/screens/UIHistoryPanel.h"

#include "life/screens/UIMainPanel.h"
#include "life/screens/UISwitch.h"
#include "meta/screens/UIHistoryTaskPanel.h"
#include "meta/screens/UIRecordRolePanel.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

void OpenDirectory(bool isLove) {
  UIManager::ShowAsyn<UIRolePanel>([=](UIRolePanel& screen) { screen.Init(isLove); });
}

}  // namespace

QINGYA_COMPONENT(UIHistoryPanel);
QINGYA_COMPONENT(UIRolePanel);

void UIHistoryPanel::Load(LayoutReader& in) {
  FramedScreen::Load(in);
  QINGYA_FIND(in, main, love);
  // A C++ field cannot be called friend, which is a keyword, so this one is looked up by its
  // layout name by hand.
  in.Find("friend", friends);
}

void UIHistoryPanel::OnCreate() {
  FramedScreen::OnCreate();
  main->onClick.Add([] { UIManager::ShowAsyn<UIHistoryTaskPanel>(); });
  love->onClick.Add([] { OpenDirectory(true); });
  friends->onClick.Add([] { OpenDirectory(false); });
  SDKManager::TrackOnce("guide", "enter_story");
}

void UIHistoryPanel::Close() { UISwitch::ChangeTo<UIMainPanel>(); }

void UIRolePanel::Load(LayoutReader& in) {
  FramedScreen::Load(in);
  QINGYA_FIND(in, rolePanel);
}

void UIRolePanel::Init(bool isLove) { rolePanel->UpdateUI(isLove); }

}  // namespace qingya
