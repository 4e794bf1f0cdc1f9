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

/// Routes that between them walk every line of the map.
std::vector<Route> RoutesOver(const NodeMap& map) {
  std::vector<Route> routes;
  std::set<const NodeMap::Place*> walked;
  for (std::size_t known = -1; known != walked.size();) {
    known = walked.size();
    // Each route takes as many new lines as it can.
    const auto gain = [&](const auto& self, const NodeMap::Place& way) -> int {
      int best = 0;
      for (const NodeMap::Place& next : map.At(way).nextNodex) best = std::max(best, self(self, next));
      return best + !walked.contains(&way);
    };
    Route route;
    for (const auto* ways = &map.At({}).nextNodex; !ways->empty();) {
      const auto way =
          std::ranges::max_element(*ways, {}, [&](const auto& each) { return gain(gain, each); });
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
  /// Taps whatever asks for it until the expedition is over.
  void Cross(Route route) {
    constexpr int kMostTaps = 600;
    for (int tap = 0; tap < kMostTaps && UIManager::GetBase<UIExperience>(); ++tap) {
      if (!AnswerPopup() && !AnswerBox(route) && Player::CanTap("UIExperience/continueBtn")) {
        player.Tap("UIExperience/continueBtn");
      }
      Wait(0.3f);
    }
    EXPECT_TRUE(route.empty()) << "a junction was never reached";
  }

  bool hasMetExit = false;

 private:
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
    std::erase_if(options, [](Node* option) { return !option->GetComponent<Button>()->IsInteractable(); });
    if (options.empty() || !Player::PointOn(*options.back())) return false;

    const bool isJunction = Run().nowDramaID.find("_xj") != std::string::npos;
    if (isJunction && options.size() == 3 && route.size() == 1) Shot("UIExperience");
    hasMetExit = Player::TextOf(*options.front()).starts_with("退出秘境");
    player.Tap(*options.at(isJunction ? route.at(0) : 0));
    if (isJunction) route.erase(route.begin());
    return true;
  }
};

TEST_P(Crossing, EveryLineOfEveryMapLeadsToTheExit) {
  const experience_Info& secret = *StaticData::GetInfo<experience_Info>(GetParam());
  GameDataManager::SetRoleLevel(secret.Level);
  for (const experience_dt_Info* map : StaticData::GetInfoList<experience_dt_Info>()) {
    if (map->MapName != secret.ID) continue;
    for (const Route& route : RoutesOver(NodeMap(*map))) {
      SCOPED_TRACE(fmt::format("map {}, ways {}", map->ID, fmt::join(route, " ")));
      MakeMighty();
      TapGo(secret.ID - 1);
      ASSERT_TRUE(WaitUntil([] { return Run().id != 0; }));
      ExperienceGameDataManager::SetMapID(map->ID);
      ChooseFaction();
      FindStones(1);
      hasMetExit = false;
      Cross(route);
      ASSERT_TRUE(WaitForHome());
      EXPECT_TRUE(hasMetExit);
      Wait(2);
      player.Tap("UIAwardPopup/bg");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SecretRealms, Crossing, testing::Range(1, 9));

}  // namespace
}  // namespace qingya
