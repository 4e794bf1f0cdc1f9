/*
 * Turns story progress into a box that fills, opens and holds one prize. A tap runs through
 * `OpenBoxClick`, `TryOpenBox` and `OpenBox`, which shows the prize that waits or else draws one,
 * plays the opening and stores it. `UpdateBox` redraws the view from the records on enabling, on
 * the box event and when the opening ends. While the opening plays, `isOpenBoxing` holds back both
 * that redraw and a further tap.
 */
#include "life/screens/BlindBoxView.h"

#include "data/records/BoxData.h"
#include "data/records/GameData.h"
#include "data/records/GameTask.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"
#include "framework/FloatExtension.h"
#include "life/BoxManager.h"
#include "life/DramaManager.h"
#include "life/screens/AwardItem.h"
#include "life/screens/LifeGauges.h"
#include "life/screens/SkeletonAnim.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "meta/guide/GuideManager.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr float kPrizeSeconds = 0.7f;
constexpr float kPopupSeconds = 1;
constexpr int kFullPercent = 100;

int ProgressPercent(const main_Info& bracket) {
  // A bracket without an interval counts as full at once, which also keeps zero out of the
  // division below.
  if (bracket.BoxInterval <= 0) return kFullPercent;
  const float share = BoxDataManager::Data().boxExp / static_cast<float>(bracket.BoxInterval);
  // With 30 of 40 the share is 0.75 and the result 75; with 50 of 40 it would be 125 and is cut to
  // 100.
  return std::min(FloatExtension::ToInt32(share * kFullPercent), kFullPercent);
}

/// Null when the sheets have nothing of the drawn kind.
GameItemPtr DrawPrize() {
  const box_Info* odds = StaticData::GetInfo<box_Info>(GameDataManager::Data().RoleLevelRealm());
  const BoxAwardType kind = BoxManager::GetRandomType(odds);
  GameItemPtr prize = BoxManager::GetBoxGameItem(kind);
  GameTaskDataManager::AddGameTaskProgress(GameTaskType::OpenBox, 1);
  // Runs for a null prize too, like the task progress above: a draw that finds nothing still
  // counts as an opening.
  BoxDataManager::CleanBoxAwardTypeInterval(kind);
  return prize;
}

void ShowWaitingPrize() {
  if (const GameItemPtr& prize = GameDataManager::Data().boxGameItem)
    UIEquipInfoPopup::View(prize, false, true);
}

}  // namespace

QINGYA_COMPONENT(BlindBoxView);

bool BlindBoxView::IsFull() {
  const main_Info* bracket = DramaManager::Instance().selectInfo;
  return bracket && BoxDataManager::Data().boxExp >= static_cast<float>(bracket->BoxInterval);
}

void BlindBoxView::Load(LayoutReader& in) {
  QINGYA_FIND(in, boxFrame, box, boxLiang, boxOpen, standbyAnim, propIcon, boxProgressImage, boxProgressText);
}

void BlindBoxView::OnCreate() { boxFrame->onClick.Add(Bind(this, &BlindBoxView::OpenBoxClick)); }

void BlindBoxView::OnEnable() {
  EventSystem::Register(Const::Event_BoxInfoChanage, Bind(this, &BlindBoxView::UpdateBox));
  UpdateBox();
}

void BlindBoxView::OnDisable() {
  EventSystem::Cancel(Const::Event_BoxInfoChanage, Bind(this, &BlindBoxView::UpdateBox));
}

void BlindBoxView::OpenBoxClick() {
  if (!DramaManager::Instance().selectInfo) return;
  IsFull() ? TryOpenBox() : UIManager::ShowMessage("继续剧情，可以增长开启盲盒进度");
}

void BlindBoxView::TryOpenBox() {
  if (!GuideManager::IsFinishGuide(GuideType::BoxGuide)) {
    return EventSystem::Broadcast(Const::Event_BoxGuide, static_cast<int>(GuideType::BoxGuide));
  }
  if (!isOpenBoxing) OpenBox();
}

void BlindBoxView::OpenBox() {
  if (GameDataManager::Data().boxGameItem) return ShowWaitingPrize();
  const GameItemPtr prize = DrawPrize();
  // Comes before the prize is stored, so that `isOpenBoxing` is already set should storing it
  // bring on `UpdateBox`, which would otherwise show the prize ahead of the animation.
  if (prize) PlayOpening(prize);
  // An empty draw restarts the progress, so the story goes on.
  GameDataManager::SetBoxGameItem(prize);
}

void BlindBoxView::PlayOpening(const GameItemPtr& prize) {
  isOpenBoxing = true;
  box->SetActive(false);
  boxOpen->SetActive(true);
  boxOpen->Open(Bind(boxOpen.Get(), [lid = boxOpen] { lid->Idle(); }));
  standbyAnim->Open();
  SetPrize(prize, false);

  After(kPrizeSeconds, Bind(this, [this] {
          AudioManager::Play("box");
          propIcon->SetActive(true);
        }));
  After(kPopupSeconds, Bind(this, [this] {
          // Has to be cleared before `UpdateBox`, which returns early while it is set.
          isOpenBoxing = false;
          UpdateBox();
          // Reads the prize from the record again, so no popup opens if it is gone by now.
          ShowWaitingPrize();
        }));
}

void BlindBoxView::SetPrize(const GameItemPtr& prize, bool isVisible) {
  propIcon->SetData(prize);
  propIcon->SetName(false);
  propIcon->SetActive(isVisible);
}

void BlindBoxView::UpdateBox() {
  const main_Info* bracket = DramaManager::Instance().selectInfo;
  if (!bracket || isOpenBoxing) return;
  const int percent = ProgressPercent(*bracket);
  const bool isFull = percent == kFullPercent;
  boxLiang->SetActive(isFull);
  FillGauge(*boxProgressImage, static_cast<float>(percent) / kFullPercent);
  boxProgressText->SetText(fmt::format("{}%", percent));

  const GameItemPtr& prize = GameDataManager::Data().boxGameItem;
  // Sets up the open box only when it is not on yet, as after a return to the screen. Later
  // updates, and the one that ends an opening, leave its animation and icon alone.
  if (prize && !boxOpen->GetNode().IsActive()) {
    boxOpen->Idle();
    SetPrize(prize, true);
  }
  boxOpen->SetActive(prize != nullptr);
  box->SetActive(!prize);
  standbyAnim->SetActive(isFull && !prize);
  if (isFull && !prize) standbyAnim->Idle();
}

}  // namespace qingya
