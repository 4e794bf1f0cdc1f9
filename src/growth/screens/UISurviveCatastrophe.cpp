/*
 * Runs a branching story whose nodes can trigger lightning, and ends it in a death popup or a
 * level gain. Show builds the trial and enters the first node; ShowDrama fills the texts, applies
 * the node and pays its rewards, and SelectOption follows the chosen link to the next node.
 * Thunder starts a chain of timers held in series, which delays the story until ThunderEdn. When
 * no further node is found, Succeed raises the level, and the success card, the flight and the
 * skill choice follow in turn.
 */
#include "growth/screens/UISurviveCatastrophe.h"

#include <array>

#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SaveManager.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"
#include "engine/system/Random.h"
#include "framework/FloatExtension.h"
#include "framework/NumberAnimExtension.h"
#include "framework/ObjectPool.h"
#include "framework/StringExtension.h"
#include "growth/screens/FlashRole.h"
#include "growth/screens/UIGetBattlePopup.h"
#include "growth/screens/UIRoleSkillSelect.h"
#include "growth/screens/UISucceedPanel.h"
#include "life/DramaManager.h"
#include "life/screens/OptionItem.h"
#include "life/screens/UIDiePopup.h"
#include "life/screens/UIFlutterText.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr float kSecondsPerCharacter = 0.05f;
constexpr float kOptionSeconds = 0.2f;
constexpr float kOptionInterval = 0.05f;

constexpr float kGatherSeconds = 0.5f;
constexpr float kStrikeInterval = 1;
constexpr float kBoltSeconds = 0.567f;
constexpr float kFeintX = 200;

constexpr float kBarSeconds = 0.25f;
constexpr float kCountSeconds = 0.35f;
constexpr Color kGainColor{0, 1, 0};
constexpr Color kPowerColor{1, 0, 0};

constexpr float kCheerSeconds = 0.633f;
constexpr float kTakeOffDelay = 0.2f;
constexpr float kFlightSeconds = 1;
constexpr float kSkyY = 667;

// Both arrays are indexed by the option's position in optionGroup, so text and effect must stay in
// the same order.
constexpr std::array kOptionTexts{&dujie_Info::Option1, &dujie_Info::Option2, &dujie_Info::Option3};
constexpr std::array kOptionEffects{&dujie_Info::OptionEffect1, &dujie_Info::OptionEffect2,
                                    &dujie_Info::OptionEffect3};

}  // namespace

QINGYA_COMPONENT(UISurviveCatastrophe);

void UISurviveCatastrophe::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, bg, dialogue, dramaGo, rolePos, flashAnimPos, flutterParent, drama, fightingText);
  QINGYA_FIND(in, progressText, hp, progress, optionGroup, flashRole, flash, skillSelectPanel, succeedPanel);
  QINGYA_FIND(in, increaseBattle, jumpAnim, breakBtn);
  // The option loops index the text array by widget, so a different number of widgets would read
  // past it or leave a choice unshown.
  if (optionGroup.size() != kOptionTexts.size()) in.Fail("a tribulation needs three options");
  // The full width has to be noted here, because ResetStage sets the bar's width to 0 and
  // UpdateExp scales from this size.
  fullProgressSize = progress->GetNode().Size();
}

void UISurviveCatastrophe::OnCreate() {
  jumpAnim->onClick.Add(Bind(this, [this] { textAnim.Complete(); }));
  increaseBattle->onClick.Add(Bind(this, &UISurviveCatastrophe::IncreaseHPClick));
  breakBtn->onClick.Add(Bind(this, &UISurviveCatastrophe::BreakClick));
}

void UISurviveCatastrophe::Show() {
  UIBase::Show();
  // The trial comes before ResetStage, which draws its power and bar from it.
  trial = Tribulation(FloatExtension::ToInt32(GameDataManager::GetBattlePower()));
  hasVideoHeal = true;
  isHint = false;
  breakCount = kTapsForFreeHeal;
  ResetStage();
  UpdateRole();
  AudioManager::ChangeBGM("thunder");

  const int realm = GameDataManager::Data().RoleLevelRealm();
  info = Tribulation::StartNode(realm);
  if (info) return ShowDrama();
  // Without a starting node the trial counts as passed, so the player is not left on an empty
  // stage.
  Log::Error("dujie has no starting node for realm {}", realm);
  Succeed();
}

void UISurviveCatastrophe::Hide() {
  UIBase::Hide();
  UIManager::Destroy<UISurviveCatastrophe>();
  AudioManager::EndBGM("thunder");
  AudioManager::EndBGM("thunder_w");
}

void UISurviveCatastrophe::ResetStage() {
  // A leftover timer would make Thunder refuse to start and ShowDrama wait for a series that is
  // not its own.
  CancelTimer(series);
  // Written before UpdateHp, which reads this text as the start of its count; a number from before
  // would otherwise be counted from.
  fightingText->SetText(trial.Power());
  UpdateHp();
  progress->GetNode().SetWidth(0);
  hp->GetNode().Parent()->SetActive(true);
  fightingText->GetNode().Parent()->SetActive(true);
  increaseBattle->SetActive(false);
  bg->SetPosition({});
  succeedPanel->SetActive(false);
  skillSelectPanel->SetActive(false);
  // Undoes the sideways dodges and the final flight.
  flashRole->GetNode().SetPosition({0, rolePos->Position().y});
  flashRole->SetActive(true);
  SetStanding(false);
}

void UISurviveCatastrophe::UpdateRole() {
  // The figures are requested only while no seated one is held, so showing the screen again does
  // not stack a second.
  if (sitGo) return;
  const skin_Info* skin = KnapsackDataManager::GetSkinInfo();
  Loader().LoadObject(skin ? skin->Sit : "sit", rolePos, [this](Node& figure) { sitGo = figure; });
  Loader().LoadObject<FlashAnim>(skin ? skin->Thunder : "flash", flashAnimPos,
                                 [this](FlashAnim& figure) { flashRole->flashAnim = figure; });
}

// Exactly one of the two figures is visible: the seated one during the story, the standing one
// under lightning and at the breakthrough.
void UISurviveCatastrophe::SetStanding(bool isStanding) {
  flashAnimPos->SetActive(isStanding);
  rolePos->SetActive(!isStanding);
}

void UISurviveCatastrophe::ShowDrama() {
  drama->SetText(StringExtension::ToConversionSpace(info->Des));
  dialogue->SetActive(true);
  for (int index = 0; index < std::ssize(optionGroup); ++index) {
    const std::string& text = info->*kOptionTexts[index];
    // ShowDramaGo shrinks the options to nothing, and OptiongAnim later grows only those left
    // active here.
    optionGroup[index]->SetActive(!text.empty());
    if (!text.empty()) optionGroup[index]->Init(text, Bind(this, [this, index] { SelectOption(index); }));
  }
  trial.Pass(*info);
  UpdateExp();
  // The rewards may call Thunder, which reads info and sets series, so info must already be the
  // new node and the check below must come after.
  GetReward(info->Reward);
  // A node whose rewards called down thunder is revealed when that is over.
  if (!series) ShowDramaGo();
}

void UISurviveCatastrophe::ShowDramaGo() {
  dramaGo->SetActive(true);
  for (const auto& option : optionGroup) option->GetNode().SetScale(0);
  textAnim.Kill();
  // Typing time grows with the text: 40 characters take 40 * 0.05 = 2 s. The options appear only
  // after that.
  textAnim = Tweens::Type(*drama, drama->GetText(), drama->CharacterCount() * kSecondsPerCharacter)
                 .OnComplete([this] { OptiongAnim(); });
}

void UISurviveCatastrophe::OptiongAnim() {
  bool hasOption = false;
  for (int index = 0; index < std::ssize(optionGroup); ++index) {
    if (!optionGroup[index]->GetNode().IsActive()) continue;
    // The delay follows the option's position, so the third starts 0.1 s after the first even if
    // the second is hidden.
    Tweens::Scale(optionGroup[index], 1, kOptionSeconds).SetDelay(index * kOptionInterval);
    hasOption = true;
  }
  // A node without options would be a dead end, so it counts as a success.
  if (hasOption) return;
  Log::Error("dujie node {} has no option", info->ID);
  Succeed();
}

void UISurviveCatastrophe::SelectOption(int index) {
  dramaGo->SetActive(false);
  const std::string& next = info->*kOptionEffects[index];
  // An empty link ends the story, and so does one for which the lookup gives null.
  info = next.empty() ? nullptr : StaticData::GetInfo<dujie_Info>(next);
  if (info) return ShowDrama();
  Log::Info("突破选项ID为空");
  Succeed();
}

void UISurviveCatastrophe::GetReward(const std::vector<std::string>& reward) {
  const std::string preview = DramaManager::GetReward(reward, '\n', false);
  // Rewards with no preview text float nothing over the figure.
  if (!preview.empty()) AddFlutterText(preview, kGainColor);
}

void UISurviveCatastrophe::Thunder(int num) {
  // One series at a time: a second call while the first is running is dropped, as is a call
  // without a node.
  if (!info || series) return;
  // Light holds the number of strikes, then the number of hits. At least one hit is required
  // because the damage is split by that number. On this error series stays empty, so ShowDrama
  // reveals the node at once.
  if (info->Light.size() < 2 || info->Light[1] < 1) {
    return Log::Error("dujie node {} has thunder but no hits in Light", info->ID);
  }
  const int strikeCount = info->Light[0];
  const int hitCount = info->Light[1];
  damage = Tribulation::DamagePerHit(num, hitCount);
  increaseBattle->SetActive(false);
  dramaGo->SetActive(false);
  SetStanding(true);
  flashRole->Standby();
  // Two waits of 0.5 s come before the first bolt. With five strikes the bolts fall at 1, 2, 3, 4
  // and 5 s, and ThunderEdn runs at 6 s.
  series = After(kGatherSeconds, Bind(this, [=, this] { ThunderStart(strikeCount, hitCount); }));
}

void UISurviveCatastrophe::ThunderStart(int strikeCount, int hitCount) {
  strikes = Tribulation::DrawStrikes(strikeCount, hitCount);
  series = After(kGatherSeconds, Bind(this, [this] { Strike(0); }));
}

void UISurviveCatastrophe::Strike(int index) {
  AudioManager::Play("lighting");
  Node& bolt = flash->GetNode();
  // The bolt follows the figure sideways, since dodges move it, but keeps its own height.
  bolt.SetWorldPosition({flashRole->GetNode().WorldPosition().x, bolt.WorldPosition().y});
  bolt.SetActive(true);
  flash->RanomPlay();
  // The bolt is gone after 0.567 s, well within the 1 s to the next strike. This timer is kept
  // apart from series, which holds the next step.
  After(kBoltSeconds, Bind(this, [this] { flash->SetActive(false); }));

  // With five strikes, index 0 leaves 4 and index 4 leaves 0.
  const int strikesLeft = static_cast<int>(strikes.size()) - index - 1;
  if (strikes[index]) {
    // The damage goes first, because the death check picks the animation and decides whether the
    // series goes on.
    HitBattle(damage);
    trial.IsDead() ? flashRole->Die() : flashRole->Hit();
  } else {
    Evade(strikesLeft);
  }
  const bool goesOn = strikesLeft > 0 && !trial.IsDead();
  series = After(kStrikeInterval, Bind(this, [=, this] { goesOn ? Strike(index + 1) : ThunderEdn(); }));
}

void UISurviveCatastrophe::Evade(int strikesLeft) {
  // The last two misses send the figure out and back, so that the final blow finds it in the middle.
  if (strikesLeft == 1) return flashRole->MoveOrigin();
  if (strikesLeft == 2) return flashRole->MoveDodge(kFeintX);
  Random::Range(0, 2) == 1 ? flashRole->MoveDodge(0) : flashRole->Dodge();
}

void UISurviveCatastrophe::ThunderEdn() {
  // Emptying series lets the next node call down thunder again and lets ShowDrama reveal nodes
  // directly.
  CancelTimer(series);
  flash->SetActive(false);
  // After a death the story is not revealed again; the popup takes over.
  if (trial.IsDead()) return UIManager::ShowAsyn<UIDiePopup>();
  ShowDramaGo();
  SetStanding(false);
  ShowIncreaseHP();
}

void UISurviveCatastrophe::ShowIncreaseHP() {
  if (!hasVideoHeal) return;
  increaseBattle->SetActive(true);
  // The order matters: isHint is set only when the power is low, so a check at higher power does
  // not use up the one popup.
  if (!trial.IsPowerLow() || std::exchange(isHint, true)) return;
  const Action heal = Bind(this, &UISurviveCatastrophe::IncreaseHPClick);
  UIManager::ShowAsynPopUp<UIGetBattlePopup>([heal](UIGetBattlePopup& offer) { offer.Init(heal); });
}

void UISurviveCatastrophe::IncreaseHPClick() {
  // The offer is spent inside the callback, so opening the video alone neither heals nor removes
  // the button.
  SDKManager::ShowVideo(VideoType::break_power, Bind(this, [this] {
                          IncreaseHP();
                          increaseBattle->SetActive(false);
                          hasVideoHeal = false;
                        }));
}

// The amount gained by raising the maximum goes through HitBattle, so bar, number and floating
// text change as they do for damage.
void UISurviveCatastrophe::IncreaseHP() { HitBattle(trial.RaiseMaxPower()); }

void UISurviveCatastrophe::BreakClick() {
  // Only the fifth tap after Show heals; later taps take the counter below 0 and do nothing.
  if (--breakCount == 0) IncreaseHP();
}

void UISurviveCatastrophe::HitBattle(int change) {
  trial.ChangePower(change);
  if (trial.IsDead()) increaseBattle->SetActive(false);
  UpdateHp();
  // A gain gets an explicit plus, as in "+120", while a loss brings its own minus, as in "-35".
  AddFlutterText(fmt::format("{}{}", change > 0 ? "+" : "", change), kPowerColor);
}

void UISurviveCatastrophe::UpdateHp() {
  Tweens::FillAmount(*hp, trial.PowerFraction(), kBarSeconds);
  // Counting starts from the number on screen, even halfway through an earlier count; text that
  // does not parse counts from 0.
  const int shown = StringExtension::ParseInt(fightingText->GetText()).value_or(0);
  NumberAnimExtension::AddNumChangeAnim(*fightingText, shown, trial.Power(), kCountSeconds);
}

void UISurviveCatastrophe::AddProgress(int num) {
  trial.AddProgress(num);
  UpdateExp();
}

void UISurviveCatastrophe::UpdateExp() {
  // The cast avoids whole-number division, which would give 0 until the bar is full.
  const float fraction = static_cast<float>(trial.Progress()) / Tribulation::kFullProgress;
  Tweens::Resize(progress, {fraction * fullProgressSize.x, fullProgressSize.y}, kBarSeconds);
  progressText->SetText(FloatExtension::ToPercentage(fraction));
}

void UISurviveCatastrophe::AddFlutterText(const std::string& text, Color color) {
  // The position is fixed now and copied into the callback, so the text appears where the figure
  // stood when it was asked for.
  const Vec2 start = flashRole->GetNode().WorldPosition() + Vec2{0, kCanvasUnitsPerWorldUnit};
  ObjectPool::SpawnAsyn<UIFlutterText>("UIFlutterTestItem", flutterParent, [=](UIFlutterText& flutter) {
    flutter.GetNode().SetWorldPosition(start);
    flutter.text_co->SetEffectColor(Palette::kCard);
    flutter.Show(text, 0, color);
  });
}

void UISurviveCatastrophe::Succeed() {
  dialogue->SetActive(false);
  SetStanding(true);
  flashRole->Standby();
  hp->GetNode().Parent()->SetActive(false);
  fightingText->GetNode().Parent()->SetActive(false);

  // Rewards are paid before the old values are read, so the card does not credit their effect to
  // the level gain.
  trial.PayRewards();
  const int oldLevel = GameDataManager::Data().roleLevel;
  // Held by value, so that the level gain below cannot change the old side of the comparison.
  const RoleProperty oldData = GameDataManager::GetRoleProperty();
  GameDataManager::AddRoleLevel(1);
  // Saved before the card and the flight, so leaving during them does not lose the new level.
  SaveManager::Save();
  succeedPanel->Show(Bind(this, &UISurviveCatastrophe::Fly), oldLevel, GameDataManager::Data().roleLevel,
                     oldData, GameDataManager::GetRoleProperty());
}

void UISurviveCatastrophe::Fly() {
  flashRole->Happy();
  // The rise begins 0.633 + 0.2 s after the card is closed and ends a second later, when the skill
  // choice opens.
  After(kCheerSeconds, Bind(this, [this] {
          flashRole->Fly();
          Tweens::MoveY(flashRole, kSkyY, kFlightSeconds)
              .SetEase(Ease::Linear)
              .SetDelay(kTakeOffDelay)
              .OnComplete([this] { FlyEnd(); });
        }));
}

void UISurviveCatastrophe::FlyEnd() {
  skillSelectPanel->SetActive(true);
  skillSelectPanel->Show(trial.Quality());
  flashRole->SetActive(false);
}

}  // namespace qingya
