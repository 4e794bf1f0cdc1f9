/*
 * Checks the maps of the secret realms and the sheets that supply their texts, chests, wares,
 * skills and blessings. ReadMap turns the Param cells of a map row into columns of nodes, and Link
 * records on earlier nodes which codes they lead to. The tests on ways and texts then work on the
 * flat list that ReadMap returns. The other tests compare sheets with each other, mostly by asking
 * that each realm or quality in use has its rows.
 */
#include "content/ContentSheets.h"

namespace qingya::content {
namespace {

using ContentRealms = EngineTest;

// Starts at 2, so the chest, shop and skill odds sheets are not asked for rows of the first realm.
const std::vector<int> kRealms = Numbers(2, kTopRealm);

// Successors are kept as codes, not as positions, so two ways to different nodes of one kind
// appear as the same text twice. The tests unpack the fields by position; keep their order.
struct MapNode {
  Cell cell;
  std::string code;
  std::vector<std::string> successors;
};

/// A null for each empty slot.
using MapColumn = std::vector<std::optional<MapNode>>;

/// Links a node of the column after `columns` to its predecessors, and tells whether it has any.
bool Link(std::vector<MapColumn>& columns, const Cells& parts) {
  // A node written "hf-2" is led to by the second slot of the last column alone; a plain "hf" is
  // led to by each filled slot. Each predecessor found gets the code added to its successors.
  bool isLinked = false;
  for (std::size_t slot = 0; slot < columns.back().size(); ++slot) {
    const bool isNamed = parts.size() > 1;
    // Slots are numbered from 1 in the sheet and from 0 here.
    if (isNamed && parts[1].Int() != static_cast<int>(slot) + 1) continue;
    std::optional<MapNode>* from = &columns.back()[slot];
    // For a node that names no slot, an empty slot is replaced by the same slot one column further
    // back, so a way can run past a gap. It looks back no further than that, and a node that names
    // its slot gets no such replacement.
    if (!*from && !isNamed && columns.size() > 1 && slot < columns[columns.size() - 2].size())
      from = &columns[columns.size() - 2][slot];
    if (!*from) continue;
    (*from)->successors.push_back(parts[0].text);
    isLinked = true;
  }
  return isLinked;
}

/// Reports cells that do not parse and nodes that nothing leads to.
std::vector<MapNode> ReadMap(const Row& map) {
  std::vector<MapColumn> columns;
  for (const Cell& list : map[Numbered("Param", 1, 24)].Filled()) {
    MapColumn column;
    for (const Cell& cell : list.Split(';').ExpectFilled()) {
      // The slot is added before the cell is read, so that "null" and empty cells keep their
      // place. Otherwise the numbers after the hyphen would point at the wrong nodes.
      auto& slot = column.emplace_back();
      if (cell.text == "null" || cell.text.empty()) continue;
      const Cells parts = cell.Split('-');
      Cells{parts[0]}.ExpectOneOf("qd zd1 zd2 zd3 hf qy bx1 bx2 sd");
      // The first column has no predecessors to link to; there a node is accepted only in the
      // first slot.
      cell.Expect(columns.empty() ? column.size() == 1 : Link(columns, parts), "cannot be reached");
      slot = MapNode{cell, parts[0].text};
    }
    // Added once the whole column is read, so that Link sees earlier columns and a node is not
    // linked to its neighbours.
    columns.push_back(std::move(column));
  }
  // The nodes are copied out only now, because successors are still being added to a column while
  // the ones after it are read.
  std::vector<MapNode> nodes;
  for (const MapColumn& column : columns) {
    for (const auto& slot : column) {
      if (slot) nodes.push_back(*slot);
    }
  }
  return nodes;
}

TEST_F(ContentRealms, EachRealmAfterTheFirstOpensASecretRealm) {
  constexpr int kAwardCards = 4;
  constexpr int kAffixIcons = 3;
  const Rows secrets = Rows("experience").ExpectEach("ID", Numbers(1, kTopRealm - 1));
  secrets["Level"].ExpectBetween(5, kTopLevel);
  secrets["Name Des"].ExpectFilled();
  secrets["BossID"].ExpectKeysOf("F_monster_y");
  secrets["Award"].ExpectLength(1, kAwardCards).Entries().ExpectKeysOf("prop_mj");
  secrets["monster_affix equip_affix"].ExpectLength(1, kAffixIcons).Entries().ExpectBetween(1, 6);
  ASSERT_FALSE(secrets.empty());

  // The first row's level reveals the button on the life screen.
  const int firstLevel = secrets.front().Int("Level");
  // Holds the first row to the lowest level of the sheet, so that no secret realm opens before the
  // button shows.
  secrets["Level"].ExpectAtLeast(firstLevel);
  Rows("enter_mj")["Level"].ExpectBetween(firstLevel, kTopLevel);
  Rows("enter_mj")["Option1 Option2"].ExpectFilled();
}

TEST_F(ContentRealms, AnOpenSecretRealmHasAMapAndEnemiesInEveryLaterRealm) {
  for (const Row& secret : Rows("experience")) {
    // A secret realm that opens in realm 3 needs a map and enemies for realm 3 and for each one up
    // to kTopRealm.
    const std::vector<int> realms = Numbers(RealmOf(secret.Int("Level")), kTopRealm);
    Rows("experience_dt").Where("MapName", secret.Int("ID")).ExpectEach("Level", realms);
    Rows("F_Level_mj").Where("MJID", secret.Int("ID")).ExpectEach("MonStage", realms);
  }
  // A MapName of 0 is not looked up as a secret realm.
  Rows("experience_dt mj_branch")["MapName"].Except({0}).ExpectKeysOf("experience");
}

TEST_F(ContentRealms, EveryWayThroughAMapRunsFromTheStartToTheBoss) {
  for (const Row& map : Rows("experience_dt")) {
    map.At("Param1").Expect(map.Text("Param1").starts_with("qd"), "must begin with qd");
    for (const auto& [cell, code, successors] : ReadMap(map)) {
      // A node without successors is accepted only if it is zd3.
      cell.Expect(!successors.empty() || code == "zd3", "ends the run before the boss");
      cell.Expect(successors.size() <= 3, "has more than three successors");
      // The boss or the start may not be one choice among several. A node that leads to zd3 alone
      // passes, while one that leads to zd3 and hf fails.
      const bool isBranchValid =
          std::ranges::count(successors, "zd3") + std::ranges::count(successors, "qd") == 0;
      cell.Expect(successors.size() < 2 || isBranchValid,
                  "offers the boss or the start as one of several ways");
    }
  }
}

TEST_F(ContentRealms, EveryNodeAndJunctionHasSomethingToTell) {
  for (const Row& map : Rows("experience_dt")) {
    // The two junction codes are asked of each map, whether or not its nodes branch. The set keeps
    // a code that occurs at many nodes from being checked again.
    std::set<std::string> codes{"xj2", "xj3"};
    for (const MapNode& node : ReadMap(map)) codes.insert(node.code);
    const Cells paths = map["MiJing"].ExpectLength(1).Entries();
    for (const std::string& code : codes) {
      // Texts for qd and the zd nodes are looked up in mijing by path, once for each path in the
      // map's MiJing cell. The remaining codes are looked up in mj_branch by the map's MapName.
      // The lists of allowed codes further down follow the same split.
      if (code == "qd" || code.starts_with("zd")) {
        for (const Cell& path : paths)
          Rows("mijing").Where("PathID", path.text).Where("ControlMap", code).ExpectSome();
      } else {
        Rows("mj_branch").Where("MapName", map.Int("MapName")).Where("ControlMap", code).ExpectSome();
      }
    }
  }
  Rows("mijing")["ControlMap"].Filled().ExpectOneOf("qd zd1 zd2 zd3");
  Rows("mj_branch")["ControlMap"].Filled().ExpectOneOf("hf qy bx1 bx2 sd xj2 xj3");

  for (const char* code : {"xj2", "xj3"}) {
    const Rows junctions = Rows("mj_branch").Where("ControlMap", code);
    junctions["NextTextID Reward " + Numbered("TestAttribute", 1, 3)].ExpectEmpty(
        "a junction is only a text");
    junctions[Numbered("OptionAD", 1, 3)].ExpectOneOf("0");
  }
  Rows("mj_branch").Where("ControlMap", "xj2")["Option3"].ExpectEmpty("there are two ways only");
}

TEST_F(ContentRealms, EveryRealmHasChestsAndAShopThatFitsItsSlots) {
  constexpr int kShopSlots = 6;
  const Rows chests = Rows("box_mj").ExpectOdds(kQualityOdds).ExpectWeights("Equip Skill Prop FairyStone");
  chests.ExpectOrdered("FairyStone_min", "FairyStone_max");
  // The grades are checked apart, so that a realm with chests of one grade cannot hide that the
  // other is absent.
  for (const int grade : {0, 1}) chests.Where("Type", grade).ExpectEach("Level", kRealms);

  const Rows wares = Rows("shop_mj").ExpectEach("Level", kRealms).ExpectWeights(kQualityOdds);
  wares["Thing"].ExpectBetween(1, 5);
  wares["Thing_n Multiply"].ExpectPositive();
  // Adds up the number of things over the wares of one realm; six in total still fit.
  for (const int realm : kRealms)
    EXPECT_LE(wares.Where("Level", realm)["Thing_n"].Sum(), kShopSlots) << "shop_mj in realm " << realm;
}

TEST_F(ContentRealms, EveryFactionHasSkillsAndBlessingsOfEveryQualityDrawn) {
  constexpr int kReelSlots = 10;
  std::set<int> skillQualities, blessingQualities;
  // Gathers the qualities that can be drawn at all, so that the loops below ask for no skills or
  // blessings of a quality that does not come up.
  for (const Row& odds : Rows("bless_mj").ExpectEach("ID", kRealms).ExpectOdds(kQualityOdds))
    skillQualities.merge(odds.DrawnQualities());
  for (const Row& spoils : Rows("win_mj")) blessingQualities.merge(spoils.DrawnQualities(7));

  const Rows factions = Rows("faction_mj").ExpectCount(6);
  for (const Row& faction : factions) {
    for (const int quality : skillQualities)
      Rows("skill_mj").Where("Mark", faction.Text("ID")).Where("Quality", quality).ExpectCount(1, kReelSlots);
    for (const int quality : blessingQualities)
      Rows("fate_mj").Where("Mark", faction.Text("ID")).Where("Type", quality).ExpectCount(2);
  }
  Rows("skill_mj")["Mark"].ExpectKeysOf("faction_mj");
  Rows("fate_mj")["Mark"].ExpectLength(1).Entries().ExpectKeysOf("faction_mj");
}

TEST_F(ContentRealms, EveryEffectOfABlessingHasAValueAndAnIcon) {
  Rows("buff_info_mj").ExpectEach("ID", Numbers(1, kBuffKinds));
  for (const Row& blessing : Rows("fate_mj")) {
    const Cells effects = blessing["EffectType"].ExpectLength(1, 3).Entries().ExpectBetween(1, kBuffKinds);
    // The number of effects decides how many Param columns are read: two effects need Param0 and
    // Param1. The clamp keeps the range valid when the cell has too few or too many entries, which
    // has been reported just above.
    blessing[Numbered("Param", 0, std::clamp(static_cast<int>(effects.size()), 1, 3) - 1)]
        .ExpectFilled()
        .ExpectNumbers();
    blessing["Price"].ExpectPositive();
  }
}

}  // namespace
}  // namespace qingya::content
