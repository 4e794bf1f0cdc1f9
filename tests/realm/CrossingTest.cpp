#include <fmt/format.h>

#include <set>

#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "realm/NodeMap.h"
#include "realm/RealmTest.h"
#include "realm/screens/UIExperience.h"

namespace qingya {
namespace {

/// The way to take at each junction.
using Route = std::vector<int>;

using Walked = std::set<const NodeMap::Place*>;

/// For each node by column and row, the most lines not yet walked that a route from there can take. Every
/// line leads to a farther column, so the last column is counted first.
std::vector<std::vector<int>> GainsFrom(const NodeMap& map, const Walked& walked) {
  const auto& columns = map.Columns();
  std::vector<std::vector<int>> gains(columns.size());
  for (std::size_t column = columns.size(); column-- > 0;) {
    for (const NodeMap::Cell& cell : columns[column]) {
      int best = 0;
      for (const NodeMap::Place& next : cell.nextNodex) {
        best = std::max(best, gains[next.column][next.row] + !walked.contains(&next));
      }
      gains[column].push_back(best);
    }
  }
  return gains;
}

/// Routes that between them walk every line of the map.
std::vector<Route> RoutesOver(const NodeMap& map) {
  std::vector<Route> routes;
  Walked walked;
  for (std::size_t known = -1; known != walked.size();) {
    known = walked.size();
    // Each route takes as many new lines as it can.
    Route route;
    for (const auto* ways = &map.At({}).nextNodex; !ways->empty();) {
      const auto gains = GainsFrom(map, walked);
      const auto way = std::ranges::max_element(*ways, {}, [&](const NodeMap::Place& each) {
        return gains[each.column][each.row] + !walked.contains(&each);
      });
      if (ways->size() > 1) route.push_back(static_cast<int>(way - ways->begin()));
      walked.insert(&*way);
      ways = &map.At(*way).nextNodex;
    }
    if (walked.size() > known) routes.push_back(route);
  }
  return routes;
}

/// The parameter is a secret realm.
class Crossing : public RealmTest, public testing::WithParamInterface<int> {
 protected:
  Crossing() { GameDataManager::SetRoleLevel(StaticData::GetInfo<experience_Info>(GetParam())->Level); }

  static std::vector<const experience_dt_Info*> Maps() {
    return StaticData::GetInfoListWhere<experience_dt_Info>(
        [](const experience_dt_Info& map) { return map.MapName == GetParam(); });
  }

  void Enter(const experience_dt_Info& map) {
    MakeMighty();
    TapGo(GetParam() - 1);
    ASSERT_TRUE(WaitUntil([] { return Run().id != 0; }));
    ExperienceGameDataManager::SetMapID(map.ID);
    ChooseFaction();
    FindStones(kLoot);
    stonesOnEntry = Role().fairyStone;
    hasMetExit = false;
  }

  /// Taps whatever asks for it until the expedition is over or a battle is lost. Returns the ways not taken.
  Route Cross(Route route) {
    constexpr int kMostTaps = 600;
    for (int tap = 0; tap < kMostTaps; ++tap) {
      if (!UIManager::GetBase<UIExperience>() || Player::Has("UIExperienceFail")) break;
      if (!AnswerPopup() && !AnswerBox(route) && Player::CanTap("UIExperience/continueBtn")) {
        player.Tap("UIExperience/continueBtn");
      }
      Wait(0.3f);
    }
    return route;
  }

  void CollectLoot() {
    ASSERT_TRUE(WaitForHome());
    EXPECT_GT(Role().fairyStone - stonesOnEntry, kLoot / 2);
    Wait(2);
    player.Tap("UIAwardPopup/bg");
  }

  bool hasMetExit = false;

 private:
  /// Far more than the events of a run give or take.
  static constexpr int kLoot = 10'000'000;

  bool AnswerPopup() {
    for (const char* control :
         {"UISettlementPopup/close", "UIExperienceBless/sure", "UIExperienceSkillPopup/sure",
          "UIExperienceRecover/recover", "UIExperienceDramaShop/close2", "UIEquipInfoPopup/bg",
          "UIDramaPopup/optionItem"}) {
      if (!Player::CanTap(control)) continue;
      player.Tap(control);
      return true;
    }
    return false;
  }

  bool AnswerBox(Route& route) {
    std::vector<Node*> options = Player::FindAll("UIExperience/optionItem");
    std::erase_if(options, [](const Node* option) {
      const auto* button = option->GetComponent<Button>();
      return button == nullptr || !button->IsInteractable();
    });
    if (options.empty() || !Player::PointOn(*options.back())) return false;

    const bool isJunction = Run().nowDramaID.find("_xj") != std::string::npos;
    if (isJunction && options.size() == 3 && route.size() == 1) Shot("UIExperience");
    hasMetExit = Player::TextOf(*options.front()).starts_with("退出秘境");
    player.Tap(*options.at(isJunction ? route.at(0) : 0));
    if (isJunction) route.erase(route.begin());
    return true;
  }

  int stonesOnEntry = 0;
};

TEST_P(Crossing, EveryLineOfEveryMapLeadsToTheExit) {
  for (const experience_dt_Info* map : Maps()) {
    for (const Route& route : RoutesOver(NodeMap(*map))) {
      SCOPED_TRACE(fmt::format("map {}, ways {}", map->ID, fmt::join(route, " ")));
      Enter(*map);
      EXPECT_TRUE(Cross(route).empty()) << "a junction was never reached";
      EXPECT_TRUE(hasMetExit);
      CollectLoot();
    }
  }
}

TEST_P(Crossing, EveryMapPaysItsLootWhenGivenUpOrLost) {
  for (const experience_dt_Info* map : Maps()) {
    SCOPED_TRACE(fmt::format("map {}", map->ID));
    Enter(*map);
    player.Tap("UIExperience/experience");
    player.Tap("UIExperienceExit/exitBtn");
    CollectLoot();

    Enter(*map);
    GameDataManager::SetProperty(1, 1, 1, 1);
    ExperienceGameDataManager::SetMaxHp(1);
    ExperienceGameDataManager::SetHP(1);
    Cross(RoutesOver(NodeMap(*map)).front());
    player.Tap("UIExperienceFail/start");
    CollectLoot();
  }
}

INSTANTIATE_TEST_SUITE_P(SecretRealms, Crossing, testing::Range(1, 9));

}  // namespace
}  // namespace qingya
