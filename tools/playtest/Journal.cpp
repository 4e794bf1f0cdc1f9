/*
 * Samples the game's records after each frame of a run and turns the changes into figures: ended
 * lives, decided battles and signs of progress. The callback set in the constructor drives it all.
 * The copy of a life from the frame before supplies what the records no longer hold once it ends,
 * and progress means a hash of the state of play that was not met since the set was last cleared.
 */
#include "Journal.h"

#include <unistd.h>

#include <fstream>

#include "battle/BattleManager.h"
#include "battle/BattleRole.h"
#include "data/records/DramaData.h"
#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/records/HistoryData.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/StaticData.h"
#include "framework/UIManager.h"
#include "growth/screens/UISurviveCatastrophe.h"
#include "life/screens/UIGame.h"

namespace qingya {
namespace {

constexpr double kStallSeconds = 60;
constexpr double kLongestLifeSeconds = 3 * 3600;

template <class... Values>
std::size_t HashOf(const Values&... values) {
  // Order counts: values that hash to 1 and 2 give 1'000'005, and swapped they give 2'000'007.
  std::size_t hash = 0;
  ((hash = hash * 1'000'003 + std::hash<Values>()(values)), ...);
  return hash;
}

double ResidentMib() {
  long total = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Judged while the life still runs. A table row for the next age means that the years have not run
// out, so an end now would come from a battle.
std::string LikelyEnding(const GameData& character) {
  if (UIManager::IsShown<UISurviveCatastrophe>()) return "tribulation";
  if (character.mood <= 0) return "mood";
  return BattleManager::Existing() || StaticData::GetMainInfo(character.age + 1) ? "battle" : "age";
}

}  // namespace

Journal::Journal(PlayRun& watched, bool tellsStory) : run(watched) {
  // The callback holds this journal, so the run must not step once the journal is gone. WatchLife
  // goes before WatchProgress, as it empties the states of an ended life.
  run.onFrame = [this, tellsStory] {
    WatchLife();
    WatchBattle();
    WatchProgress();
    if (tellsStory) TellStory();
  };
}

void Journal::WatchLife() {
  const GameData& character = GameDataManager::Data();
  if (HistoryDataManager::Data().playCount > std::ssize(lives)) {
    // The run counts taps over all lives: 250 now and 180 at the last life's end make 70 for this
    // one.
    const int taps = run.taps["continueBtn"];
    current.taps = taps - std::exchange(tapsBeforeLife, taps);
    current.rssMib = ResidentMib();
    lives.push_back(current);
    states.clear();
  } else if (character.IsLifeInProgress()) {
    current = {character.RoleLevelRealm(), character.age, 0, LikelyEnding(character)};
  } else {
    lifeBeganAt = run.Seconds();
  }
}

void Journal::WatchBattle() {
  const Ref<BattleManager> battle = BattleManager::Existing();
  if (!battle || !battle->IsDecided() || countedBattle.Get() == battle.Get()) return;
  // Set before the check below, so that a decided battle is judged once, however many frames it
  // stays.
  countedBattle = battle;
  if (!battle->IsOrdinary()) return;
  ++battles.fought;
  battles.won += battle->enemy->IsDie();
  battles.outOfBouts += !battle->enemy->IsDie() && !battle->player->IsDie();
}

void Journal::WatchProgress() {
  const GameData& character = GameDataManager::Data();
  const ExperienceGameData& expedition = ExperienceGameDataManager::Data();
  const Ref<BattleManager> battle = BattleManager::Existing();
  const std::size_t story = HashOf(HistoryDataManager::Data().playCount, character.age,
                                   DramaDataManager::Data().passDramaCount, expedition.nowDramaID);
  const std::size_t state =
      HashOf(story, run.lastChoice, PlayerDataManager::Data().Atma, character.locksId, character.roleLevel,
             character.fairyStone, character.knapsackData.ItemCount(), expedition.id, expedition.hp,
             battle ? battle->BoutCount() : 0);
  storySteps += std::exchange(storyPoint, story) != story;
  // Going from A to B and back to A renews the time at B only.
  if (states.insert(state).second) lastProgressAt = run.Seconds();
}

void Journal::ExpectProgress() {
  states.clear();
  WatchProgress();
  // Cleared last, because WatchProgress may itself count a step.
  storySteps = 0;
}

bool Journal::IsStalled() const {
  return run.Seconds() - lastProgressAt > kStallSeconds || run.Seconds() - lifeBeganAt > kLongestLifeSeconds;
}

void Journal::TellStory() {
  const UIGame* screen = UIManager::GetBase<UIGame>();
  const Node* log = screen ? screen->GetNode().Find("content") : nullptr;
  if (!log || !log->IsActiveInHierarchy()) return;
  for (int i = lastToldBox ? lastToldBox->SiblingIndex() + 1 : 0; i < log->ChildCount(); ++i) {
    lastToldBox = log->Child(i);
    std::string text = Player::TextOf(*lastToldBox);
    std::ranges::replace(text, '\n', ' ');
    fmt::print("{}\n", text);
  }
}

}  // namespace qingya
