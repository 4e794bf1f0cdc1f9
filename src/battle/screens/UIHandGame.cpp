/*
 * Plays a game of timed rounds: `NextRound` shows the arrows, `ClickBtn` takes them one by one,
 * `RoundEnd` sends the glyph sliding, and `Stop` judges it and schedules the next round.
 * `OnUpdate` runs one countdown across the rounds, and either its end or the last round leads to
 * `GameOver`, which stores the effect and then leaves. `isPlaying` and the active states of
 * `dicGame` and `timing` decide which input counts.
 */
#include "battle/screens/UIHandGame.h"

#include "battle/screens/HandGameItems.h"
#include "data/records/GameData.h"
#include "data/records/LifeFlagRecords.h"
#include "data/tables/BattleRows.h"
#include "data/tables/StaticData.h"
#include "framework/RandomExtension.h"
#include "life/screens/UIGame.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr int kWrongHand = 8;
/// The glyph slides from here to as far on the other side.
constexpr float kTrackEnd = 438.5f;
constexpr float kWindowHalfWidth = 25;
constexpr float kFlightDelaySeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;
// Longer than the flight with its delay, 0.2 + 0.5 = 0.7 seconds, so that the glyph has landed
// before the next round uses it again.
constexpr float kRoundPauseSeconds = 1;
constexpr float kResultSeconds = 1;

}  // namespace

QINGYA_COMPONENT(UIHandGame);

void UIHandGame::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, charIcon, skillIcon, progress, hand, left, up, right, confirm, targetDirection,
              headlineGroup, charItem, succeed, error, timing, dicGame, skillPanel, success, fail);
}

void UIHandGame::OnCreate() {
  left->onClick.Add(Bind(this, [this] { ClickBtn(DirectionType::Left); }));
  up->onClick.Add(Bind(this, [this] { ClickBtn(DirectionType::Up); }));
  right->onClick.Add(Bind(this, [this] { ClickBtn(DirectionType::Right); }));
  confirm->onClick.Add(Bind(this, &UIHandGame::Stop));
}

void UIHandGame::Show() {
  UIBase::Show();
  StartGame();
  AudioManager::ChangeBGM("hand");
}

void UIHandGame::StartGame() {
  CancelTimer(nextRound);
  Tweens::Kill(charItem);
  succeedCount = rounds = 0;
  skillPanel->SetActive(false);
  const int realm = GameDataManager::Data().RoleLevelRealm();
  info = RandomExtension::PickOne(
      StaticData::GetInfoListWhere<game_magic_Info>([=](const auto& row) { return row.Level == realm; }));
  if (!info) {
    Log::Error("the realm {} has no hand-seal game", realm);
    // The opener sets the end action only after the panel is shown.
    return AfterFrames(1, Bind(this, &UIHandGame::Leave));
  }
  time = info->Time;
  progress->SetFillAmount(1);
  for (int i = 0; i < std::ssize(headlineGroup); ++i) {
    headlineGroup[i]->SetActive(i < info->Count);
    headlineGroup[i]->SetLight(false);
  }
  UpdateHand(0);
  isPlaying = true;
  NextRound();
}

void UIHandGame::OnUpdate() {
  if (!isPlaying) return;
  time = std::max(time - Time::Delta(), 0.f);
  progress->SetFillAmount(time > 0 ? time / info->Time : 0);
  if (time == 0) GameOver();
}

const game_magic_m_Info* UIHandGame::GetTargetDir(int difficulty) {
  return RandomExtension::PickOne(StaticData::GetInfoListWhere<game_magic_m_Info>(
      [=](const auto& row) { return row.difficulty == difficulty; }));
}

void UIHandGame::NextRound() {
  if (rounds >= std::min(std::ssize(info->Difficulty), std::ssize(headlineGroup))) return GameOver();
  dicInfo = GetTargetDir(info->Difficulty[rounds]);
  if (!dicInfo || dicInfo->CharGroup.empty()) {
    Log::Error("the hand-seal difficulty {} has no arrows", info->Difficulty[rounds]);
    // Without arrows the round goes straight to the sliding glyph, so it can still be won.
    return RoundEnd();
  }
  timing->SetActive(false);
  dicGame->SetActive(true);
  for (std::size_t i = 0; i < targetDirection.size(); ++i) {
    targetDirection[i]->SetActive(i < dicInfo->CharGroup.size());
    if (i < dicInfo->CharGroup.size()) targetDirection[i]->Init(DirectionType{dicInfo->CharGroup[i]});
  }
  clickCount = 0;
  targetDirection.front()->Highlight();
}

void UIHandGame::ClickBtn(DirectionType direction) {
  if (!isPlaying || !dicGame->IsActive()) return;
  if (!targetDirection[clickCount]->Input(direction)) {
    // The penalty may take the time below zero; the next `OnUpdate` raises it to 0 and ends the
    // game. A wrong arrow still uses up its place in the row.
    time -= info->ErrerTime;
    UpdateHand(kWrongHand);
  } else if (clickCount < std::ssize(dicInfo->HandGroup)) {
    // `HandGroup` counts the hands from 1, `hand` from 0.
    UpdateHand(dicInfo->HandGroup[clickCount] - 1);
  }
  const bool hasNext = ++clickCount < std::min(std::ssize(dicInfo->CharGroup), std::ssize(targetDirection));
  hasNext ? targetDirection[clickCount]->Highlight() : RoundEnd();
}

void UIHandGame::UpdateHand(int index) {
  for (int i = 0; i < std::ssize(hand); ++i) hand[i]->SetActive(i == index);
}

void UIHandGame::RoundEnd() {
  // `succeed` or `error` may still show the last round's verdict, and `Stop` does nothing while
  // either is active.
  for (const Ref<Node>& node : {succeed, error, dicGame}) node->SetActive(false);
  timing->SetActive(true);
  charIcon->SetSprite(headlineGroup[rounds]->icon->GetSprite());
  charItem->SetActive(true);
  charItem->SetPosition({kTrackEnd, 0});
  // At a speed of 400 the 877 units take about 2.2 seconds, and the glyph is inside the window of
  // 50 for 0.125. A speed below 1 counts as 1, which keeps zero out of the division.
  charAnim = Tweens::MoveX(charItem, -kTrackEnd, 2 * kTrackEnd / std::max(info->Speed, 1))
                 .SetEase(Ease::Linear)
                 .OnComplete(Bind(this, &UIHandGame::Stop));
}

void UIHandGame::Stop() {
  // Reached by the button and by the end of the slide. The verdict nodes let only the first call
  // of a round through. A slide left to run out ends at -438.5, outside the window, and is a miss.
  if (!isPlaying || !timing->IsActive() || succeed->IsActive() || error->IsActive()) return;
  charAnim.Kill();
  const bool isInWindow = std::abs(charItem->Position().x) <= kWindowHalfWidth;
  (isInWindow ? succeed : error)->SetActive(true);
  if (isInWindow) {
    ++succeedCount;
    // Held for the callback, because `rounds` has moved on by the time the flight ends.
    const Ref<WordItem> word = headlineGroup[rounds];
    Tweens::MoveWorld(charItem, word->GetNode().WorldPosition(), kFlightSeconds)
        .SetDelay(kFlightDelaySeconds)
        .SetEase(Ease::InBack)
        .OnComplete([this, word] {
          word->SetLight(true);
          charItem->SetActive(false);
        });
  }
  ++rounds;
  nextRound = After(kRoundPauseSeconds, Bind(this, &UIHandGame::NextRound));
}

void UIHandGame::GameOver() {
  isPlaying = false;
  CancelTimer(nextRound);
  Tweens::Kill(charItem);

  // Hits count for nothing once the time is gone. Two hits with a `CharEffect` of 5 give 10, while
  // no hit or no time left gives `FailEffect`.
  const bool isSuccess = succeedCount > 0 && time > 0;
  HandDataManager::SetEffect({isSuccess, isSuccess ? info->CharEffect * succeedCount : info->FailEffect});
  const auto* seal = StaticData::GetInfo<charName_Info>(info->CharSkillID);
  if (isSuccess && seal) Loader().SetImageIcon(skillIcon, seal->Icon);
  success->SetActive(isSuccess);
  fail->SetActive(!isSuccess);
  skillPanel->SetActive(true);
  After(kResultSeconds, Bind(this, &UIHandGame::Leave));
}

void UIHandGame::Leave() {
  AudioManager::ChangeBGM("game");
  Take(endAction)();
  UIManager::ShowAsyn<UIGame>();
}

}  // namespace qingya
