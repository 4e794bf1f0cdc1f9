/*
 * Plans which kinds of event fill an age bracket and finds the row for each when its turn comes.
 * Draw deals the bracket's extra events over its years and flattens the result into one queue.
 * SelectEvent later takes a kind from such a queue, chooses the sheet and the test that go with
 * it, and has Select return a matching row as a TextBoxInfo. Because it reads the character at
 * that moment, earlier events can change what qualifies. GetMjHint stands beside this and builds
 * its box by hand from an offer row.
 */
#include "life/YearPlan.h"

#include <algorithm>

#include "data/records/ExperienceData.h"
#include "data/records/GameData.h"
#include "data/tables/DataExt.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"
#include "engine/system/Log.h"
#include "framework/RandomExtension.h"
#include "life/RewardString.h"

namespace qingya::YearPlan {
namespace {

// Counts only the extras; the age event and the main event of a year come on top.
constexpr std::size_t kMostExtrasInAYear = 3;

struct Extra {
  DramaType type;
  const char* name;
  int count;
};

using Years = std::vector<std::vector<DramaType>>;

std::vector<int> YearsWithRoom(const Years& years) {
  std::vector<int> open;
  for (int year = 0; year < std::ssize(years); ++year) {
    if (years[year].size() < kMostExtrasInAYear) open.push_back(year);
  }
  return open;
}

// Deals in rounds: a year leaves the candidates once drawn, and they are refilled only when used
// up. Seven events over five years with room thus put one in each year, then a second in two of
// them.
void Spread(const Extra& extra, Years& years) {
  std::vector<int> candidates;
  for (int left = extra.count; left > 0; --left) {
    // Room needs checking only at a refill, since within a round a year gains at most one event.
    // If the refill is empty too, the bracket is full and the rest of this kind is dropped.
    if (candidates.empty()) candidates = YearsWithRoom(years);
    if (candidates.empty())
      return Log::Info("事件数量过多，超过一年最大为3的限制,剩余{}:{}", extra.name, left);
    const int year = RandomExtension::PickOne(candidates);
    years[year].push_back(extra.type);
    std::erase(candidates, year);
  }
}

/// What the developer log calls a family of sheets.
struct Family {
  const char* story;
  const char* key;
  /// Null for a family of one sheet, which no bracket can misname.
  const char* setting = nullptr;
};

enum class Pick { First, Any };

template <class Row>
const Row* RandomOne(const std::vector<const Row*>& rows) {
  if (rows.empty()) Log::Error("随机集合数量为0");
  return RandomExtension::PickOne(rows);
}

// Loads the sheet, drops the rows that do not qualify and copies the chosen one into a box. The
// Row type must match the sheet's columns.
template <class Row, class Predicate>
TextBoxInfo Select(const Family& family, const std::string& sheet, Pick pick, Predicate qualifies) {
  const int age = GameDataManager::Data().age;
  Log::Info("{}剧情,年龄{}", family.story, age);
  std::vector<const Row*> rows = StaticData::GetInfoListIn<Row>(sheet);
  if (rows.empty() && family.setting)
    Log::Error("{}配置类型不对,年龄：{},表：{}", family.setting, age, sheet);
  std::erase_if(rows, [&](const Row* row) { return !qualifies(*row); });

  TextBoxInfo box;
  // Set before the search, so a box without a row still names its sheet. Callers must judge by the
  // id, not by the table.
  box.table = sheet;
  // First follows the sheet's order and gives the same row each time for the same character; Any
  // draws one at random.
  const Row* row = pick == Pick::Any ? RandomOne(rows) : rows.empty() ? nullptr : rows.front();
  if (row) {
    DataExt::AssignTo(*row, box);
  } else {
    Log::Error("获取不到{}配置，年龄：{}{}", family.key, age, family.setting ? ",表：" + sheet : "");
  }
  return box;
}

// Both ends count, so a row for ages 10 to 12 covers three years.
bool IsWithin(int value, int first, int last) { return first <= value && value <= last; }

}  // namespace

std::deque<DramaType> Draw(const main_Info& bracket) {
  // The sort below is stable, so kinds with equal counts are dealt in the order listed here.
  Extra extras[] = {{DramaType::random, "random", bracket.Random},
                    {DramaType::branch, "branch", bracket.Branch},
                    {DramaType::lover, "lover", bracket.Lover},
                    {DramaType::friend_, "friend", bracket.Friend}};
  // The rare kinds choose first, so that it is the common ones that a crowded bracket drops.
  std::ranges::stable_sort(extras, {}, &Extra::count);

  // Both limits belong to the bracket: 10 to 19 makes ten years, with room for 30 extras. If 36
  // are asked for, the last kinds dealt lose six. The upper limit must not be below the lower one,
  // because the size is unsigned.
  Years years(bracket.UpperLimit - bracket.FloorLimit + 1);
  Log::Info("随机年数：{}", years.size());
  for (const Extra& extra : extras) Spread(extra, years);

  std::deque<DramaType> plan;
  // The queue has no marks between years; each year can be told only by the zx that begins it. The
  // extras follow in the order they were dealt.
  for (const std::vector<DramaType>& year : years) {
    plan.insert(plan.end(), {DramaType::zx, DramaType::main});
    plan.insert(plan.end(), year.begin(), year.end());
  }
  return plan;
}

// The tests hold references to the role and are used up within this call, so they see its current
// age, fortune and character.
TextBoxInfo SelectEvent(DramaType type, const main_Info& bracket) {
  const GameData& role = GameDataManager::Data();
  const auto isOfThisAge = [&](const auto& row) { return row.Age == role.age; };
  const auto suitsFortune = [&](const RandomEventRow& row) {
    return IsWithin(role.age, row.FloorLimit, row.UpperLimit) &&
           IsWithin(role.fortune, row.LuckMin, row.LuckMax);
  };
  const auto suitsNature = [&](const BranchEventRow& row) {
    return IsWithin(role.age, row.FloorLimit, row.UpperLimit) &&
           IsWithin(role.character, row.KindnessMin, row.KindnessMax);
  };
  const auto suitsAge = [&](const BondEventRow& row) { return IsWithin(role.age, row.AgeMin, row.AgeMax); };

  switch (type) {
    case DramaType::zx:
      return Select<AgeEventRow>({"年龄", "ZX", "年龄主线"}, bracket.OutsideZX, Pick::First, isOfThisAge);
    case DramaType::main:
      return Select<MainEventRow>({"主线", "Main", "主线"}, bracket.OutsideMain, Pick::Any, isOfThisAge);
    case DramaType::random:
      return Select<RandomEventRow>({"随机", "Random", "随机"}, bracket.OutsideRandom, Pick::Any,
                                    suitsFortune);
    case DramaType::branch:
      return Select<BranchEventRow>({"支线", "Branch", "支线"}, bracket.OutsideBranch, Pick::Any,
                                    suitsNature);
    // Bond events have one fixed sheet each, not one per bracket, so only the age decides which
    // rows fit.
    case DramaType::lover: return Select<BondEventRow>({"爱情", "Lover"}, "lover", Pick::Any, suitsAge);
    case DramaType::friend_: return Select<BondEventRow>({"朋友", "friend"}, "friend", Pick::Any, suitsAge);
    // Kinds that have no sheet here give an empty box, without a log entry.
    default: return {};
  }
}

TextBoxInfo GetMjHint() {
  const int level = GameDataManager::Data().roleLevel;
  if (Contains(ExperienceDataManager::Data().levelList, level)) return {};
  // Noted before the offer is looked for, so a level that has none is not searched again, and a
  // refused offer does not return at that level.
  ExperienceDataManager::AddLevel(level);

  const enter_mj_Info* offer = RandomExtension::PickOne(StaticData::GetInfoListWhere<enter_mj_Info>(
      [level](const enter_mj_Info& row) { return row.Level == level; }));
  if (!offer) return {};
  TextBoxInfo box;
  // A fixed id that is not empty tells the caller there is an offer to show.
  box.id = "open";
  box.type = DramaType::miJingOpen;
  box.des = offer->Des;
  box.option1 = offer->Option1;
  box.option2 = offer->Option2;
  // Written as a reward entry, type then parameter: with offer ID 3 it reads "16:3". Only the
  // first option gets an effect, so choosing the second carries none.
  box.optionEffect1 = fmt::format("{}:{}", static_cast<int>(OptionEffectType::Experience), offer->ID);
  box.npcID = offer->npcID;
  return box;
}

}  // namespace qingya::YearPlan
