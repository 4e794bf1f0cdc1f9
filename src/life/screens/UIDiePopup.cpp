/*
 * Closes a life: it shows the character, settles the result, keeps the story for looking back and
 * then resets the life's records. This happens at the first Show only, and in that order, because
 * each step before the reset reads what the reset clears. Both ways out end in Again, which leaves
 * the game once and has the payment shown afterwards. `soul` carries the amount from the
 * settlement to that display.
 */
#include "life/screens/UIDiePopup.h"

#include "data/records/GameData.h"
#include "data/records/GuideData.h"
#include "data/records/HistoryData.h"
#include "data/records/LifeReset.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SavedRow.h"
#include "data/tables/GrowthRows.h"
#include "framework/CircleOutline.h"
#include "framework/FloatExtension.h"
#include "framework/StringExtension.h"
#include "life/DramaManager.h"
#include "life/GameItemManager.h"
#include "life/Settlement.h"
#include "life/screens/UIAwardPopup.h"
#include "life/screens/UIDramaRecord.h"
#include "life/screens/UIMainPanel.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr Color kWorseOutline = Color::FromBytes(233, 38, 38).WithAlpha(0.5f);
constexpr Color kBetterOutline = Color::FromBytes(27, 170, 11).WithAlpha(0.5f);
// The whole payment after a video, counting the single share.
constexpr int kVideoMultiple = 3;

// Displays an amount and grants nothing. It also leaves UIManager an action that starts the talent
// guide.
void ShowPayment(int soul) {
  UIManager::ShowAsynPopUp<UIAwardPopup>([soul](UIAwardPopup& popup) {
    popup.Init(GameItemManager::Atma(soul));
    UIManager::AddNullPopAction(
        [] { EventSystem::Broadcast(Const::Event_TalentGuide, static_cast<int>(GuideType::TalentGuide)); });
  });
}

}  // namespace

QINGYA_COMPONENT(UIDiePopup);

void UIDiePopup::GameOver() {
  DramaManager::GameOver();
  ResetLifeRecords();
}

void UIDiePopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, double_Btn, again, dramaRecord, levelImage, ageIndicate, battleIndicate, levelIndicate,
              role, levelFrame, looks, fightingText, age, level, battle, ageIndicateText, battleIndicateText,
              levelIndicateText, count, soulStone, evaluate);
}

void UIDiePopup::OnCreate() {
  double_Btn->onClick.Add(Bind(this, &UIDiePopup::DoubleGet));
  again->onClick.Add(Bind(this, &UIDiePopup::Again));
  dramaRecord->onClick.Add(Bind(this, [this] {
    UIManager::ShowAsyn<UIDramaRecord>(
        Bind(this, [this](UIDramaRecord& record) { record.LookBackOn(endedLife); }));
  }));
}

void UIDiePopup::Show() {
  UIBase::Show();
  // Showing the popup again must not settle a second time: the records are already reset and the
  // labels still hold the result.
  if (!std::exchange(isSettled, true)) {
    ShowCharacter();
    ShowSettlement(SettleLife());
    // Has to be taken before GameOver, which resets the records of this life.
    endedLife = LifeStory::OfThisLife();
    GameOver();
  }
  // Sent at every Show, outside the block that runs once.
  EventSystem::Broadcast(Const::Event_DieGuide, static_cast<int>(GuideType::DieGuide));
}

void UIDiePopup::ShowCharacter() {
  const GameData& character = GameDataManager::Data();
  // One whole number feeds both labels, the full figure and the shortened one, so they cannot
  // disagree.
  const int battlePower = FloatExtension::ToInt32(GameDataManager::GetBattlePower());
  age->SetText(fmt::format("{}岁", character.age));
  fightingText->SetText(battlePower);
  battle->SetText(StringExtension::ToFiveNum(battlePower));
  // A missing row leaves the label and picture as the layout has them, here and for the realm and
  // portrait below.
  if (const auto* face = FindSavedRow<face_1_Info>(character.looks)) {
    looks->SetText(face->Stage);
    Loader().SetImageIcon(levelFrame, face->Icon);
  }
  if (const auto* realm = FindSavedRow<LevelInfo_Info>(character.RoleLevelRealm())) {
    level->SetText(realm->Name);
    Loader().SetImageIcon(levelImage, realm->ICON);
  }
  if (const auto* portrait = FindSavedRow<roleImage_Info>(character.locksId)) {
    Loader().SetImageIcon(role, portrait->Name);
  }
}

void UIDiePopup::ShowSettlement(const Settlement& settlement) {
  // Kept for the buttons: DoubleGet multiplies it and Again passes it on.
  soul = settlement.soul;
  count->SetText(fmt::format("第{}次", HistoryDataManager::Data().playCount));
  ShowStanding(settlement.age, ageIndicate, *ageIndicateText, "长寿", "短命");
  ShowStanding(settlement.battle, battleIndicate, *battleIndicateText, "进步", "退步");
  ShowStanding(settlement.realm, levelIndicate, *levelIndicateText, "更强", "较弱");
  soulStone->SetText(soul);
  evaluate->SetText(settlement.epitaph);
}

void UIDiePopup::ShowStanding(Standing standing, const Ref<Image>& arrow, TextExt& verdict,
                              const char* better, const char* worse) {
  // Only Worse gets the falling arrow and the red outline. Equal shares the arrow and the green
  // outline with Better, and differs from it in the word alone.
  const bool isWorse = standing == Standing::Worse;
  Loader().SetImageIcon(arrow, isWorse ? "xiajiang" : "tisheng");
  verdict.SetText(standing == Standing::Equal ? "不变" : isWorse ? worse : better);
  verdict.GetNode().GetOrAddComponent<CircleOutline>().SetEffectColor(isWorse ? kWorseOutline
                                                                              : kBetterOutline);
}

void UIDiePopup::DoubleGet() {
  SDKManager::ShowVideo(VideoType::ending_double_awards, Bind(this, [this] {
                          // The player may have pressed Again before the video's reward arrives.
                          // The flag is only read here, because Again must still find it unset in
                          // order to leave.
                          if (isLeaving) return;
                          // Only the extra shares are added: a soul of 50 adds 100 here, and the
                          // payment then shows 150.
                          PlayerDataManager::AddAtma(AwardSourceType::Die, soul * (kVideoMultiple - 1));
                          // Must come before Again, which copies the amount.
                          soul *= kVideoMultiple;
                          Again();
                        }));
}

void UIDiePopup::Again() {
  // The first call wins, so a second tap cannot leave the game twice.
  if (std::exchange(isLeaving, true)) return;
  // The amount is copied into the callback, so showing the payment does not depend on this popup
  // still being there.
  UIMainPanel::LeaveGame([paid = soul] { ShowPayment(paid); });
}

}  // namespace qingya
