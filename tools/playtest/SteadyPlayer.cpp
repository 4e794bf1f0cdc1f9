/*
 * Drives the game by taps alone: each look finds the front panel, picks the habit or the plain
 * list of controls kept under its name, and lets that act before a short pause. Decisions come
 * from the game's records and the text on screen, while moves go through the run, which reports
 * whether a tap landed. A habit returns true when it did something; after too long without that, a
 * random free control is tried. Errands already attempted are kept as strings in a set that
 * empties when the play count changes, which stops habits from sending each other back and forth
 * between panels.
 */
#include "SteadyPlayer.h"

#include <cstdint>
#include <map>

#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/StringExtension.h"
#include "framework/ToggleExt.h"
#include "growth/Talents.h"
#include "life/ItemTrade.h"
#include "life/PropManager.h"
#include "life/screens/AwardItem.h"
#include "life/screens/StoryLog.h"
#include "realm/screens/UIExperienceBlessItem.h"

namespace qingya {
namespace {

constexpr float kSecondsBetweenLooks = 0.12f;
/// After this long without a tap that it has a habit for, the player tries whatever is there.
constexpr double kPatienceSeconds = 12;

/// For the panels that need no thought: the controls to tap, the preferred one first.
const std::map<std::string, std::vector<std::string_view>> kPlainAnswers{
    {"UIPrivacyMessage", {"confirm"}},
    {"UILoad", {"start"}},
    {"UIMessage", {"confirm"}},
    {"UISign", {"sign_Btn", "rinneSign", "close"}},
    {"UIDramaLife", {"close"}},
    {"UIAwardPopup", {"bg"}},
    {"UIDiePopup", {"again"}},
    {"UITalentPopup", {"start"}},
    {"UIRevive", {"cancel"}},
    {"UIHandGame", {"confirm", "up"}},
    {"UIExperienceFighting", {"start"}},
    {"UIExperienceSkill", {"select"}},
    {"UIExperienceSkillPopup", {"sure"}},
    {"UIExperienceRecover", {"exitBtn"}},
    {"UIExperienceExit", {"exitBtn"}},
    {"UIExperienceFail", {"start"}},
};

// Searches the active children at every depth, so a video badge nested deep inside a button
// counts, while a hidden badge does not.
bool CostsVideo(const Node& control) {
  const auto* image = control.GetComponent<Image>();
  if (image && image->SpriteName() == "ui_video") return true;
  return std::ranges::any_of(control.Children(),
                             [](const Node* child) { return child->IsActive() && CostsVideo(*child); });
}

/// One that somebody else has started.
bool IsVideoPlaying() {
  // The card counts only as the root's last child, so the root must have at least one.
  const Node& root = Scene::Instance().Root();
  return root.Child(root.ChildCount() - 1).name == "VideoCard";
}

// "+12" is a gain; "+0", "-3" and text that does not begin with a plus are not.
bool IsGain(std::string_view powerChange) { return powerChange.starts_with('+') && powerChange != "+0"; }

bool IsImprovement(const GameItemPtr& item) {
  return item->IsWearable() && GameDataManager::IsEquip(item) && IsGain(ItemTrade::PowerChange(item));
}

bool IsTalisman(const GameItemData& item) {
  return item.type == GameItemType::Prop && item.id == PropManager::kHelpPropId;
}

// Empty both when the control is absent and when its text is no number, so callers need a single
// check.
std::optional<int> NumberIn(const std::string& path) {
  return Player::Has(path) ? StringExtension::ParseInt(Player::TextOf(path)) : std::nullopt;
}

/// The track whose next talent is the cheapest, if the player can pay for it.
std::optional<TalentType> AffordableTrack() {
  std::optional<TalentType> best;
  // Starting one above the balance lets the strict comparison accept a price equal to it, and 64
  // bits keep the addition from overflowing. With 50 Atma and prices of 50, 30 and 30, Rinne is
  // taken first, Battle replaces it, and Level loses the tie.
  std::int64_t bestPrice = std::int64_t{PlayerDataManager::Data().Atma} + 1;
  for (const TalentType track : {TalentType::Rinne, TalentType::Battle, TalentType::Level}) {
    const m_fate_Info* next = Talents::NextToBuy(track);
    if (!next || next->Money >= bestPrice) continue;
    best = track;
    bestPrice = next->Money;
  }
  return best;
}

// The address tells apart two stacks with the same id, and the count makes a stack new again once
// its size changes, so that it gets another look.
std::string NameOf(const GameItemPtr& item) {
  return fmt::format("{} {} x{}", fmt::ptr(item.get()), item->id, item->count);
}

}  // namespace

void SteadyPlayer::Act() {
  // The exchange stores the current play count and yields the previous one. This has to come
  // before the habits, which consult the errands.
  if (std::exchange(life, HistoryDataManager::Data().playCount) != HistoryDataManager::Data().playCount)
    errandsRun.clear();
  const UIBase* panel = PlayRun::FrontPanel();
  // Tap builds its paths from this name, so it must be set before a habit runs.
  front = panel ? PlayRun::NameOf(*panel) : "";
  // With the last move at 30 seconds, random taps begin just after 42. Battles are exempt because
  // Fight returns false while the player merely watches.
  const bool isPuzzled = run.Seconds() - lastTapAt > kPatienceSeconds && front != "UIBattlePopup";
  if (IsVideoPlaying()) {
    run.Tap("VideoCard/claimVideo");
  } else if (panel && !panel->isHide && (ActOn(front) || (isPuzzled && TapAnythingFree()))) {
    lastTapAt = run.Seconds();
  }
  run.Wait(kSecondsBetweenLooks);
}

bool SteadyPlayer::ActOn(const std::string& panel) {
  static const std::map<std::string, Habit> habits{
      {"GuideUI", &SteadyPlayer::TapAnythingFree},
      {"UIMainPanel", &SteadyPlayer::AtHome},
      {"UITalent", &SteadyPlayer::BuyTalents},
      {"UIRoleCreation", &SteadyPlayer::CreateCharacter},
      {"UIGame", &SteadyPlayer::Live},
      {"UIDramaPopup", &SteadyPlayer::ChooseOption},
      {"UIKnapsack", &SteadyPlayer::TidyKnapsack},
      {"UIEquipInfoPopup", &SteadyPlayer::WeighItem},
      {"UIDramaShop", &SteadyPlayer::Shop},
      {"UIBattlePopup", &SteadyPlayer::Fight},
      {"UISurviveCatastrophe", &SteadyPlayer::FaceTribulation},
      {"UIExperiencePopup", &SteadyPlayer::ChooseSecretRealm},
      {"UIExperience", &SteadyPlayer::Explore},
      {"UIExperienceBless", &SteadyPlayer::ChooseBlessing},
      {"UIExperienceDramaShop", &SteadyPlayer::Shop},
  };
  // A habit wins over a plain list, and a panel found in neither table is simply closed.
  if (const auto habit = habits.find(panel); habit != habits.end()) return (this->*habit->second)();
  const auto answers = kPlainAnswers.find(panel);
  if (answers == kPlainAnswers.end()) return Tap({"close", "closeVideo"});
  // As long as a red dot takes a tap the panel stays open; the plain answer closes it afterwards.
  if (panel == "UIDramaLife" && Tap({"redPoint"})) return true;
  return std::ranges::any_of(answers->second, [this](std::string_view name) { return Tap({name}); });
}

bool SteadyPlayer::Tap(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    // One name can match several controls, and all of them are tried before the next name. A
    // control without a Selectable is tried too, and the run decides whether it was hit.
    for (Node* control : Player::FindAll(fmt::format("{}/{}", front, name))) {
      const auto* selectable = control->GetComponent<Selectable>();
      if ((!selectable || selectable->IsInteractable()) && !CostsVideo(*control) && run.Tap(*control))
        return true;
    }
  }
  return false;
}

bool SteadyPlayer::TapAnythingFree() {
  std::vector<Node*> controls = Player::Controls();
  // Giving the life up would hide a dead end.
  std::erase_if(controls,
                [](const Node* control) { return CostsVideo(*control) || control->name == "quit"; });
  // The emptiness check must stay first, because the picked pointer is dereferenced at once.
  return !controls.empty() && run.Tap(*dice.Pick(controls));
}

bool SteadyPlayer::ChooseOption() {
  std::vector<Node*> options = Player::FindAll(front + "/optionItem");
  std::erase_if(options, [](const Node* option) {
    const auto* button = option->GetComponent<Button>();
    return !button->IsLive() || !button->IsInteractable() || CostsVideo(*option);
  });
  Node* chosen = dice.Pick(options);
  if (!chosen) return false;
  if (run.Tap(*chosen)) return true;
  // An option that takes no tap may lie outside the visible part of the log. Scrolling counts as a
  // move, and the next look draws again among all the options, so it may settle on a different
  // one.
  if (auto* log = chosen->GetComponentInParent<ScrollView>()) run.ScrollTowards(*log, *chosen);
  return true;
}

// Asking also records the errand. In a chain of conditions it therefore belongs after those that
// can fail, or the errand would be used up without being run.
bool SteadyPlayer::IsNew(const std::string& errand) { return errandsRun.insert(errand).second; }

bool SteadyPlayer::AtHome() {
  // Keyed by the balance: if the talent panel is left with the same Atma, the next look taps start
  // instead of opening it again.
  const bool wantsTalent =
      AffordableTrack() && IsNew(fmt::format("talents for {}", PlayerDataManager::Data().Atma));
  return Tap({wantsTalent ? "talent" : "start"});
}

bool SteadyPlayer::BuyTalents() {
  const std::optional<TalentType> track = AffordableTrack();
  if (!track) return Tap({"close2"});
  for (Node* tab : Player::FindAll("UITalent/toggleGroup")) {
    // Tabs are matched by comparing their toggle index with the enum's value, so the two
    // numberings must agree.
    if (tab->GetComponent<ToggleExt>()->Index() == static_cast<int>(*track)) run.Tap(*tab);
  }
  run.Wait(1);
  return Tap({"unLock"});
}

bool SteadyPlayer::CreateCharacter() {
  run.Wait(1);
  // Until next takes a tap, each look tries one more random fate among those not yet selected.
  if (Tap({"next"})) return true;
  std::vector<Node*> fates = Player::FindAll("UIRoleCreation/fateGroup/item");
  std::erase_if(fates, [](const Node* card) { return card->Find("select")->IsActive(); });
  Node* fate = dice.Pick(fates);
  return fate && run.Tap(*fate);
}

bool SteadyPlayer::NeedsAttention(const GameItemPtr& item) const {
  // This only asks and never records; TidyKnapsack enters the errand once the slot has really been
  // tapped.
  if (!item || errandsRun.contains(NameOf(item))) return false;
  if (item->IsWearable()) return !item->IsWorn();
  const auto* prop = item->type == GameItemType::Prop ? StaticData::GetInfo<prop_Info>(item->id) : nullptr;
  constexpr int kFavourGift = 8;
  return prop && prop->Use != 1 && prop->EffectType != kFavourGift;
}

bool SteadyPlayer::Live() {
  // The order is a priority list: open options, then items, the task, the life path and the secret
  // realm. Those after the options are keyed to an item, age, realm or level, so they give way in
  // time and the story can continue.
  if (ChooseOption()) return true;
  const GameData& character = GameDataManager::Data();
  const GameKnapsackData& knapsack = character.knapsackData;
  for (const GameItemList* list : {&knapsack.gameItems, &knapsack.equipItems, &knapsack.skillItems}) {
    // Returns even when the button takes no tap, so the story does not move on while an item still
    // waits.
    if (std::ranges::any_of(*list, [this](const auto& item) { return NeedsAttention(item); }))
      return Tap({"knapsackBtn"});
  }
  if (Player::CanTap("UIGame/getAward") && IsNew(fmt::format("task at {}", character.age)))
    return Tap({"getAward"});
  if (IsNew(fmt::format("life path in realm {}", character.RoleLevelRealm()))) return Tap({"lifeBtn"});
  const bool mayExplore = Player::Has("UIGame/experience") && ExperienceDataManager::IsChallenge();
  if (mayExplore && IsNew(fmt::format("secret realm at level {}", character.roleLevel)))
    return Tap({"experience"});
  // A tap is lost on a log that still moves, and would count as a step of the life.
  return !PlayRun::FrontPanel()->GetNode().GetComponentInChildren<StoryLog>()->IsMoving() &&
         Tap({"continueBtn"});
}

bool SteadyPlayer::ChooseSecretRealm() {
  run.Wait(1);
  // Live comes here once per level, whereas entry is tried once per age. If a check fails or go
  // takes no tap, the panel is closed.
  const bool mayGo =
      ExperienceDataManager::IsChallenge() && IsNew(fmt::format("entry at {}", GameDataManager::Data().age));
  return (mayGo && Tap({"go"})) || Tap({"close"});
}

bool SteadyPlayer::Explore() { return ChooseOption() || Tap({"continueBtn"}); }

// One of its own faction, since enough of those earn a skill.
bool SteadyPlayer::ChooseBlessing() {
  run.Wait(1);
  for (Node* card : Player::FindAll("UIExperienceBless/itemList")) {
    const GameItemPtr blessing = card->GetComponent<UIExperienceBlessItem>()->Info();
    if (!blessing) continue;
    const auto& bless = blessing->blessData;
    if (bless && bless->type == ExperienceGameDataManager::Data().skillTypeID) run.Tap(*card);
  }
  // Tapped whether or not a card matched, so an offer without the right faction does not hold up
  // the run.
  return Tap({"sure"});
}

bool SteadyPlayer::TidyKnapsack() {
  for (Node* slot : Player::FindAll("UIKnapsack/itemGroup")) {
    const GameItemPtr item = slot->GetComponent<AwardItem>()->Info();
    if (!NeedsAttention(item)) continue;
    // Taken before the tap, which might change the item, so that the recorded name is the one
    // NeedsAttention looked up.
    const std::string errand = NameOf(item);
    if (run.Tap(*slot)) {
      IsNew(errand);
    } else {
      // A slot that takes no tap is scrolled towards and stays unrecorded, so the next look can
      // try it again.
      run.ScrollTowards(*slot->GetComponentInParent<ScrollView>(), *slot);
    }
    return true;
  }
  return Tap({"toggleGroup[0]/off", "close3"});
}

bool SteadyPlayer::WeighItem() {
  const std::string change = "UIEquipInfoPopup/equipInfoPanelNew/battleNum";
  const std::string verdict = Player::Has(change) ? Player::TextOf(change) : "";
  // Keeps the text from its first sign on: "Power 90 +12" becomes "+12". Without a sign the
  // position is npos, which min turns into the size, since substr throws beyond the end.
  const bool isBetter = IsGain(verdict.substr(std::min(verdict.find_first_of("+-"), verdict.size())));
  // A readable price marks an offer. The stones are checked here and not in Shop, so a ware that
  // costs too much is declined, and Shop, having recorded it, goes on to the next one.
  if (const std::optional<int> price = NumberIn("UIEquipInfoPopup/price")) {
    const bool mayBuy =
        GameDataManager::IsHaveFairyStone(*price) && IsNew(fmt::format("buy {}", Player::TextOf(front)));
    return (mayBuy && Tap({"buyAndEquip"})) || Tap({"bg"});
  }
  // Evaluated for worse items too, so the first look at a text and age is used up either way. A
  // second look skips equip and gets rid of the item, which ends the loop if wearing it had no
  // effect.
  const bool isFirstLook =
      IsNew(fmt::format("wear at {}: {}", GameDataManager::Data().age, Player::TextOf(front)));
  return (isBetter && isFirstLook && Tap({"equip"})) || Tap({"sell", "use", "discard", "bg"});
}

// The best that it can pay for, the highest quality first.
bool SteadyPlayer::Shop() {
  run.Wait(0.5f);
  std::vector<Node*> wares = Player::FindAll(front + "/itemGroup");
  const auto itemOf = [](const Node* ware) { return ware->GetComponent<AwardItem>()->Info(); };
  // Empty places must go before the sort, which reads the quality through the pointer.
  std::erase_if(wares, [&](const Node* ware) { return !itemOf(ware); });
  std::ranges::stable_sort(wares, std::greater(), [&](const Node* ware) { return itemOf(ware)->quality; });
  for (Node* ware : wares) {
    const GameItemPtr item = itemOf(ware);
    if (!IsImprovement(item) && !ItemTrade::IsElixir(*item) && !IsTalisman(*item)) continue;
    // Comes before IsNew, so a ware that cannot be pointed at is not written off and the next look
    // tries it again.
    if (!Player::PointOn(*ware)) return false;
    if (IsNew(fmt::format("ware {} at {}", NameOf(item), GameDataManager::Data().age))) return run.Tap(*ware);
  }
  return Tap({"close2"});
}

bool SteadyPlayer::Fight() {
  // The errand is recorded before the tap, so speeding up is tried at most once in a life; after
  // that every look at a battle returns false.
  return !GameDataManager::Data().isSpeedUp && IsNew("speed up") && Tap({"speedUp"});
}

bool SteadyPlayer::FaceTribulation() {
  // Each step runs only if the one before it did nothing, so closing or skipping the animation
  // comes last.
  return PickMainSkill() || ChooseOption() || Tap({"close", "jumpAnim"});
}

bool SteadyPlayer::PickMainSkill() {
  Node* card = dice.Pick(Player::FindAll(front + "/select"));
  return card && run.Tap(*card);
}

}  // namespace qingya
