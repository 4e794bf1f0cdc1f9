/*
 * Drives the main screen of a life, where each tap on the story or the continue button moves it
 * one step on. ContinueClick decides what comes next: death, a waiting encounter, one of several
 * due events, or the next story row. Shop and battle encounters take two taps: the hint adds a
 * line of text and leaves the opening of the popup in `nextClick`. The CreateDramaItem overloads
 * feed the scrolling log, whose state in turn blocks the tap while it moves or a choice is open.
 * Role and pause events keep the property panel and the continue button up to date.
 */
#include "life/screens/UIGame.h"

#include <memory>

#include "battle/screens/UIBattlePopup.h"
#include "data/records/DramaData.h"
#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/LifeFlagRecords.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"
#include "framework/PointerEventExtension.h"
#include "growth/screens/UISurviveCatastrophe.h"
#include "growth/screens/UITimeTravel.h"
#include "life/DramaManager.h"
#include "life/Main.h"
#include "life/screens/BlindBoxView.h"
#include "life/screens/StoryLog.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIDramaLife.h"
#include "life/screens/UIDramaRecord.h"
#include "life/screens/UIDramaShop.h"
#include "life/screens/UIGamePropertyPanel.h"
#include "life/screens/UIHintPanel.h"
#include "life/screens/UIKnapsack.h"
#include "life/screens/UIMainPanel.h"
#include "life/screens/UIMessage.h"
#include "life/screens/UIRoleProperty.h"
#include "meta/screens/PlatformRewardPopup.h"
#include "meta/screens/UIGoldfinger.h"
#include "meta/screens/UISign.h"
#include "meta/screens/UITaskPanel.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"
#include "realm/screens/UIExperiencePopup.h"

namespace qingya {
namespace {

/// Time travel is offered to those who have once lived longer than this.
constexpr int kAgeForTimeTravel = 20;
// The hidden luck tap works only up to this fortune, 50 included.
constexpr int kBestFortuneForLuck = 50;
constexpr float kWaitingAlpha = 0.5f;

const GameData& Role() { return GameDataManager::Data(); }

/// An interval of 0 never comes round.
bool IsDue(int eventsSince, int interval) { return interval != 0 && eventsSince >= interval; }

// Needs all three: not offered yet, a best age of at least 21 in an earlier record, and a present
// age still below the target.
bool IsTimeTravelDue() {
  return !TimeTravelDataManager::Data().isShow && HistoryDataManager::Data().maxAge > kAgeForTimeTravel &&
         Role().age < UITimeTravel::GetTargetAge();
}

// False at the top level, where full experience leads nowhere, and when the level has no row.
bool IsBreakthroughDue() {
  const EXP_Info* level = StaticData::GetInfo<EXP_Info>(Role().roleLevel);
  return level && Role().roleExp >= level->UpperLimit && !GameDataManager::IsTopLevel();
}

void OfferTimeTravel() {
  UIManager::ShowAsynPopUp<UITimeTravel>();
  // Marks the offer as made, so the next tap goes on to the other checks.
  TimeTravelDataManager::SetShow(true);
}

std::string_view WaresOf(DramaShopType merchant) {
  switch (merchant) {
    case DramaShopType::Skill: return "功法";
    case DramaShopType::Equip: return "装备";
    case DramaShopType::Medicine: return "丹药";
    case DramaShopType::Prop: return "道具";
  }
  return {};
}

template <class Panel>
void OpenPanel() {
  UIManager::ShowAsyn<Panel>();
}

// Giving up skips the death screen, and with it the settlement of this life.
void AbandonLife() {
  UIMainPanel::LeaveGame();
  UIDiePopup::GameOver();
}

void Quit() {
  UIManager::ShowAsynPopUp<UIMessage>([](UIMessage& dialog) {
    dialog.Init("旅途尚未完结，是否退出游戏？\n（确定退出游戏，将会清除本轮数据）", "退出游戏", AbandonLife);
  });
}

}  // namespace

QINGYA_COMPONENT(UIGame);

void UIGame::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, scroll, blindBox, gameProperty, taskPanel, continueBtn, knapsackBtn, systemBtn, propertyBtn,
              propertyClick, emotionBtn, quit, sign, entrance, experience, lifeBtn);
}

void UIGame::OnCreate() {
  continueBtn->onClick.Add(Bind(this, &UIGame::ContinueClick));
  // A tap anywhere on the story does the same as the button, so all guards have to sit in
  // ContinueClick.
  AddPointerEventLingger(scroll, PointerKind::Click, Bind(this, &UIGame::ContinueClick));
  if (Main::kIsEgg) {
    AddPointerEventLingger(gameProperty->FortuneCell(), PointerKind::Click, Bind(this, &UIGame::ClickLuck));
  }
  knapsackBtn->onClick.Add([] { UIKnapsack::Open(true); });
  systemBtn->onClick.Add(OpenPanel<UIGoldfinger>);
  propertyBtn->onClick.Add(OpenPanel<UIRoleProperty>);
  propertyClick->onClick.Add(OpenPanel<UIRoleProperty>);
  emotionBtn->onClick.Add(OpenPanel<UIDramaRecord>);
  sign->onClick.Add(OpenPanel<UISign>);
  experience->onClick.Add(OpenPanel<UIExperiencePopup>);
  entrance->onClick.Add(OpenPanel<UISidebarPopup>);
  lifeBtn->onClick.Add(OpenPanel<UIDramaLife>);
  quit->onClick.Add(Quit);
}

void UIGame::OnStart() { UIManager::ShowAsynPopUp<UIHintPanel>(); }

void UIGame::Show() {
  UIBase::Show();
  // Only the first showing takes a step by itself; coming back from another screen leaves the
  // story where it was.
  if (!std::exchange(isShow, true)) ContinueClick();
  AudioManager::ChangeBGM("game");
  taskPanel->UpdateUI();
  UpdateRole();
  UpdateContinueBtn();
}

void UIGame::AddEventListners() {
  EventSystem::Register(Const::Event_RoleInfoChanage, Bind(this, &UIGame::UpdateRole));
  EventSystem::Register(Const::Event_PauseDrama, Bind(this, &UIGame::UpdateContinueBtn));
  EventSystem::Register(Const::Event_ContinueDrama, Bind(this, &UIGame::UpdateContinueBtn));
}

void UIGame::RemoveEventListners() {
  // The callbacks are built anew here, so each must name the same event and method as its
  // registration above.
  EventSystem::Cancel(Const::Event_RoleInfoChanage, Bind(this, &UIGame::UpdateRole));
  EventSystem::Cancel(Const::Event_PauseDrama, Bind(this, &UIGame::UpdateContinueBtn));
  EventSystem::Cancel(Const::Event_ContinueDrama, Bind(this, &UIGame::UpdateContinueBtn));
}

// The checks go from the most to the least pressing, and one tap triggers at most one of them.
// Whatever is passed over stays due and gets its turn on a later tap.
void UIGame::ContinueClick() {
  if (!isCanContinue || scroll->IsChoiceWaiting() || scroll->IsMoving()) return;
  // Checked before the waiting encounter: with no mood left, the life ends even if a merchant or a
  // battle has been announced.
  if (Role().mood <= 0) return OpenPanel<UIDiePopup>();
  const main_Info* bracket = DramaManager::Instance().selectInfo;
  // Without a chosen bracket there are no intervals to compare with, so the story simply goes on.
  if (!bracket) return ShowNextBox();
  // Opens the encounter announced by the last tap. This must precede the battle check, as the
  // battle interval is reset only when the battle opens and the hint would otherwise repeat.
  if (nextClick) return Take(nextClick)();

  const DramaData& story = DramaDataManager::Data();
  if (IsTimeTravelDue()) return OfferTimeTravel();
  if (BlindBoxView::IsFull()) return blindBox->TryOpenBox();
  // With an interval of 5, the merchant comes once the counter reaches 5; a breakthrough or battle
  // due at the same time waits for a later tap.
  if (IsDue(story.shopInterval, bracket->ShopInterval)) return ShopHint();
  if (IsBreakthroughDue()) return ThroughHint();
  if (IsDue(story.battleInterval, bracket->BattleInterval)) return BattleHint();
  ShowNextBox();
}

void UIGame::ShowNextBox() {
  // When no row is left to show, the tap adds nothing.
  if (const std::optional<TextBoxInfo> box = DramaManager::GetNextTextBoxInfo()) CreateDramaItem(*box);
}

void UIGame::ShopHint() {
  // Drawn now and captured, so that the shop that opens deals in what the text has announced.
  const DramaShopType shopType = UIDramaShop::GetShopType();
  nextClick = [shopType] {
    UIManager::ShowAsynPopUp<UIDramaShop>([shopType](UIDramaShop& shop) { shop.Init(shopType); });
  };
  CreateDramaItem(fmt::format("你遇到了一位{}商人，快看看要采购些什么吧！", WaresOf(shopType)), {}, {},
                  DramaType::main);
  // Counting starts again at the announcement, not at the visit; the visit itself is kept in
  // `nextClick`.
  DramaDataManager::SetShopInterval(0);
}

void UIGame::ThroughHint() {
  // The breakthrough's pictures are made while the player reads, and kept until the tap.
  auto ahead = UIManager::PrepareAhead<UISurviveCatastrophe>();
  CreateDramaItem(
      "你修为达到圆满，心有所悟，天地间的灵气，开始朝你快速汇聚过来，曾牢不可破的桎梏竟然松动了！\n"
      "你突破的契机，就在此刻！",
      "立即突破",
      [ahead]() mutable {
        OpenPanel<UISurviveCatastrophe>();
        // The prepared pictures are released only after the screen has been asked to open.
        ahead.reset();
      },
      DramaType::main);
}

void UIGame::BattleHint() {
  // As for the breakthrough; a battle fought elsewhere may show another backdrop.
  auto ahead = UIManager::PrepareAhead<UIBattlePopup>();
  // The capture of `ahead` is not used in the body; it keeps the prepared pictures alive as long
  // as the action waits.
  nextClick = [this, ahead] { OpenBattle({}); };
  CreateDramaItem("你遭遇了一场战斗！", {}, {}, DramaType::main);
}

void UIGame::OpenBattle(const std::string& targetEnemy) {
  UIManager::ShowAsynPopUp<UIBattlePopup>(Bind(this, [this, targetEnemy](UIBattlePopup& battle) {
    // Reset as the popup opens, so a battle against a named enemy also puts off the next chance
    // encounter.
    DramaDataManager::SetBattleInterval(0);
    battle.Init(targetEnemy);
    scroll->Trim();
  }));
}

void UIGame::OpenBox() { blindBox->OpenBox(); }

void UIGame::CreateDramaItem(const TextBoxInfo& info) { scroll->AddRow(info); }

void UIGame::CreateDramaItem(const std::string& icon, Vec2 size, DramaType kind) {
  scroll->AddPicture(icon, size, kind);
}

void UIGame::CreateDramaItem(const std::string& des, const std::string& option, Action clickAction,
                             DramaType kind) {
  scroll->AddText(des, option, std::move(clickAction), kind);
}

void UIGame::CleanAllTextBoxItemList() {
  // The log and the story state are emptied together, or the next rows would follow on from a
  // story no longer shown.
  scroll->Clear();
  DramaManager::CleanDrama();
}

void UIGame::ClickLuck() {
  if (EggDataManager::Data().isClickLuck) return UIManager::ShowMessage("你已经用过1次了，下次轮回再来吧！");
  // Taps count only while fortune is low enough, and the luck comes on the tap that brings the
  // counter to 0: from 3, on the third.
  if (Role().fortune > kBestFortuneForLuck || --luckCount != 0) return;
  DramaManager::RandomLuck();
  // Stored in the record, so further taps get the message above and never reach the counter.
  EggDataManager::SetClickLuck(true);
}

void UIGame::UpdateRole() {
  UpdateExperienceBtn();
  gameProperty->UpdateInfo();
}

void UIGame::UpdateExperienceBtn() {
  const auto realms = StaticData::GetInfoList<experience_Info>();
  // The button's own visibility serves as the memory of the unlock: the level is compared, and the
  // unlock tracked, only while it is hidden. The first row must therefore hold the lowest level.
  if (!experience->GetNode().IsActive()) {
    if (realms.empty() || Role().roleLevel < realms.front()->Level) return;
    experience->SetActive(true);
    SDKManager::TrackUnrecorded("guide", "unlock_secret");
  }
  // The count is left alone while a challenge is under way.
  if (!ExperienceDataManager::IsChallenge()) ExperienceDataManager::UpdateCount();
}

void UIGame::UpdateContinueBtn() {
  // Dimmed while a choice is open, when ContinueClick ignores the tap; the button itself stays
  // enabled.
  continueBtn->GetNode().SetAlpha(scroll->IsChoiceWaiting() ? kWaitingAlpha : 1);
}

}  // namespace qingya
