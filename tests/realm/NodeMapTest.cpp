/*
 * Builds node maps from hand-written table rows and checks which nodes each place leads to, and in
 * what order. Places are column and row, both counted from zero.
 */
#include "realm/NodeMap.h"

#include "data/tables/RealmRows.h"
#include "support/EngineTest.h"

namespace qingya {
namespace {

using NodeMaps = EngineTest;
using Codes = std::vector<std::string>;

// Gives the codes without their row suffix, in the order the map keeps them.
Codes WaysFrom(const NodeMap& map, NodeMap::Place place) {
  Codes codes;
  for (const NodeMap::Place next : map.At(place).nextNodex) codes.push_back(map.At(next).type);
  return codes;
}

// The suffix counts rows from one, so sd-2 follows hf alone, while qy follows both zd1 and hf. The
// missing Param2 makes Param3 column 1.
TEST_F(NodeMaps, ANodeFollowsTheWholeColumnBeforeItUnlessItNamesARow) {
  experience_dt_Info row;
  row.Param1 = {"qd"};
  row.Param3 = {"zd1", "hf"};
  row.Param4 = {"sd-2", "qy"};
  const NodeMap map(row);

  ASSERT_EQ(map.Columns().size(), 3u) << "an unused column closes up";
  EXPECT_EQ(WaysFrom(map, {0, 0}), (Codes{"zd1", "hf"}));
  EXPECT_EQ(WaysFrom(map, {1, 0}), (Codes{"qy"}));
  EXPECT_EQ(WaysFrom(map, {1, 1}), (Codes{"sd", "qy"}));
}

// The null slot lies in the row of bx1, so bx1 reaches past it to hf, while qd stops at zd1.
// Naming the null slot, as sd-2 does, gives no way, and qy-5 means index 4, beyond the two rows.
TEST_F(NodeMaps, AWayCrossesAnEmptySlotAndTheFartherNodeComesFirst) {
  experience_dt_Info row;
  row.Param1 = {"qd", "bx1"};
  row.Param2 = {"zd1", "null"};
  row.Param3 = {"hf", "sd-2", "qy-5"};
  const NodeMap map(row);

  EXPECT_EQ(WaysFrom(map, {0, 0}), (Codes{"zd1"}));
  EXPECT_EQ(WaysFrom(map, {0, 1}), (Codes{"hf", "zd1"}));
  EXPECT_EQ(WaysFrom(map, {1, 0}), (Codes{"hf"}));
  EXPECT_TRUE(WaysFrom(map, {1, 1}).empty());
  EXPECT_TRUE(TakeError("超过范围4"));
}

}  // namespace
}  // namespace qingya
