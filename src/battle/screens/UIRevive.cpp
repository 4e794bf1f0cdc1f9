/*
 * Turns the choice into one of two ends: the video's callback marks the revival and lets the
 * battle end, while cancel or close runs the stored action. Both paths check `isHide`, so
 * whichever comes first shuts out the other.
 */
#include "battle/screens/UIRevive.h"

#include "battle/BattleManager.h"
#include "data/records/GameData.h"
#include "life/DramaManager.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr float kCloseBattleDelaySeconds = 0.25f;

}  // namespace

QINGYA_COMPONENT(UIRevive);

void UIRevive::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, revive, cancel, close);
}

void UIRevive::OnCreate() {
  revive->onClick.Add(
      Bind(this, [this] { SDKManager::ShowVideo(VideoType::reborn_revive, Bind(this, &UIRevive::Revive)); }));
  cancel->onClick.Add(Bind(this, &UIRevive::Canceal));
  close->onClick.Add(Bind(this, &UIRevive::Canceal));
}

void UIRevive::Revive() {
  if (isHide) return;
  GameDataManager::SetIsRevive(true);
  DramaManager::ShowText("战斗失败，使用【应急神符】抵档死劫。");
  if (const auto battle = BattleManager::Existing()) {
    // By the time `BattleEnd` runs, the revival flag is set and this popup has been told to hide.
    After(kCloseBattleDelaySeconds, Bind(battle.Get(), &BattleManager::BattleEnd));
  }
  Hide();
}

void UIRevive::Canceal() {
  if (isHide) return;
  Take(endAction)();
  Hide();
}

}  // namespace qingya
