/*
 * Pins down how CSV sheets become typed rows and how StaticData looks those rows up. Apart from
 * the first, the tests install a small sheet under a table name through FixtureTables, then query
 * it by key, by age or as a list. The later ones query sheets named at run time and pass a row
 * through DataExt::AssignTo to see which columns reach a TextBoxInfo.
 */
#include "data/tables/StaticData.h"

#include "data/tables/DataExt.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StoryRows.h"
#include "data/tables/TextBoxInfo.h"
#include "support/EngineTest.h"
#include "support/FixtureTables.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

using Tables = EngineTest;

TEST_F(Tables, RowsAreThereOnlyOnceTheLoadHasFinished) {
  bool isLoaded = false;
  // InitInfo must not call back before it returns, so the flag is still false until Step() runs.
  // FAIL() leaves only the lambda, not the test.
  StaticData::InitInfo([&] { isLoaded = true; }, [] { FAIL(); });
  EXPECT_FALSE(isLoaded);
  EXPECT_EQ(StaticData::GetMainInfo(1), nullptr);
  Step();
  EXPECT_TRUE(isLoaded);
  EXPECT_NE(StaticData::GetMainInfo(1), nullptr);
}

TEST_F(Tables, CellsAreReadAsASpreadsheetSavesThem) {
  // The byte order mark stands in a literal of its own because a hex escape takes in every hex
  // digit after it, and the D and e of Des are such digits.
  FixtureTables::Install("NPC",
                         "\xEF\xBB\xBF"
                         "Des,ID,Intimacy1,OptionXY\r\n"
                         "\"一,\"\"二\"\"\n三\",7,0.25,-3;4\r\n"
                         "\r\n,,,\r\n"
                         ",8");
  const NPC_Info* full = StaticData::GetInfo<NPC_Info>(7);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->Des, "一,\"二\"\n三");
  EXPECT_EQ(full->Intimacy1, 0.25f);
  EXPECT_THAT(full->OptionXY, ElementsAre(-3, 4));

  const NPC_Info* bare = StaticData::GetInfo<NPC_Info>(8);
  // Neither the blank line nor the row of bare commas yields a row.
  EXPECT_THAT(StaticData::GetInfoList<NPC_Info>(), ElementsAre(full, bare));
  // Physical lines count: the header is 1, the quoted line break stretches the first row over 2
  // and 3, the skipped lines are 4 and 5. Cells missing at the end of a row leave their fields at
  // zero or empty.
  EXPECT_EQ(bare->sourceLine, 6);
  EXPECT_EQ(bare->Intimacy1, 0);
  EXPECT_THAT(bare->OptionXY, IsEmpty());
}

TEST_F(Tables, AFaultySheetHasNoRowsAndEveryLookupSaysWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"ID,Nmae\n1,丹", "prop.csv:1: unknown column \"Nmae\""},
      {"ID,Use,Use\n1", "prop.csv:1: the column Use occurs twice"},
      {"ID,Quality\n1,1\n2,1.5", "prop.csv:3: Quality \"1.5\" is not a whole number"},
      {"ID,RoleLevel\n1,1;;2", "prop.csv:2: RoleLevel \"1;;2\" is not a list of whole numbers"},
      {"ID\n1\n2\n1", "prop.csv:4: ID \"1\" is the key of an earlier row"},
      {"ID,Name\n1,丹,药", "prop.csv:2: more cells than columns"},
      {"ID,Name\n1,丹\"药", "prop.csv:2: a stray quote"},
      {"ID,Name\n1,\"丹\n2,药", "prop.csv:2: a quote is never closed"}};
  // One bad cell rejects the whole sheet, so even a sound row 1 is not found. The error is
  // expected after each lookup, not just the first.
  for (const auto& [csv, error] : cases) {
    FixtureTables::Install("prop", csv);
    EXPECT_EQ(StaticData::GetInfo<prop_Info>(1), nullptr);
    EXPECT_TRUE(TakeError(error)) << error;
    EXPECT_THAT(StaticData::GetInfoList<prop_Info>(), IsEmpty());
    EXPECT_TRUE(TakeError(error)) << error;
  }
}

TEST_F(Tables, RowsComeInTheOrderAskedForAndMissingOnesAreSkipped) {
  FixtureTables::Install("sign", "GetCount,SignID\n10,1\n30,3");
  EXPECT_THAT(StaticData::GetInfoListInId<sign_Info>({3, 99, 1}),
              ElementsAre(Field(&sign_Info::GetCount, 30), Field(&sign_Info::GetCount, 10)));
}

// The row itself loads and is listed; only the lookup by an empty key is refused.
TEST_F(Tables, AnEmptyTextKeyIsRefusedEvenWhenARowHasIt) {
  FixtureTables::Install("music", "ID,Volume\n,1");
  EXPECT_EQ(StaticData::GetInfo<music_Info>(""), nullptr);
  EXPECT_TRUE(TakeError("id不能为空值"));
  EXPECT_EQ(StaticData::GetInfoList<music_Info>().size(), 1u);
}

TEST_F(Tables, OverlappingAgeBracketsGoToTheEarlierRow) {
  // Both limits are inclusive: 10 fits both brackets and goes to row 1, 11 fits only row 2, and 21
  // fits neither.
  FixtureTables::Install("main", "ID,FloorLimit,UpperLimit\n1,1,10\n2,5,20");
  EXPECT_EQ(StaticData::GetMainInfo(10)->ID, 1);
  EXPECT_EQ(StaticData::GetMainInfo(11)->ID, 2);
  EXPECT_EQ(StaticData::GetMainInfo(21), nullptr);
}

TEST_F(Tables, ASheetNamedByDataIsFoundOnlyWithinItsFamily) {
  FixtureTables::Install("random_2", "ID\nr1");
  EXPECT_NE(StaticData::GetInfoIn<StoryRow>("random_2", "r1"), nullptr);
  EXPECT_EQ(StaticData::GetInfoIn<AgeEventRow>("random_2", "r1"), nullptr);
  EXPECT_THAT(StaticData::GetInfoListIn<StoryRow>("random_77"), IsEmpty());
}

TextBoxInfo BoxOf(const std::string& sheet, const std::string& csv) {
  FixtureTables::Install(sheet, csv);
  TextBoxInfo box;
  // Only the first row is used, and at() throws if the sheet gave none.
  DataExt::AssignTo(*StaticData::GetInfoListIn<StoryRow>(sheet).at(0), box);
  return box;
}

TEST_F(Tables, EachStoryFamilyHandsItsOwnColumnsToTheBox) {
  const TextBoxInfo age = BoxOf("zx_1", "ID,Label,InsetList,OptionEffect2_F\na,zx_2,p;q,lost");
  EXPECT_EQ(age.lable, "zx_2");
  EXPECT_THAT(age.insetList, ElementsAre("p", "q"));
  EXPECT_EQ(age.optionEffect2_F, "lost");

  const TextBoxInfo main = BoxOf("main_3", "ID,Jump,NextTextID\na,zx_3,b");
  EXPECT_EQ(main.type, DramaType::main);
  EXPECT_EQ(main.lable, "zx_3");
  EXPECT_EQ(main.nextID, "b");

  const TextBoxInfo bond = BoxOf("friend", "ID,npcID,OptionAD3\na,4,1");
  EXPECT_EQ(bond.type, DramaType::friend_);
  EXPECT_EQ(bond.npcID, 4);
  EXPECT_EQ(bond.OptionAD3, 1);

  // The same Label and InsetList columns that fill the box for zx_1 are left out for this family.
  const TextBoxInfo realm = BoxOf("mijing", "ID,Label,InsetList,ControlMap\na,zx_2,p,start");
  EXPECT_EQ(realm.ControlMap, "start");
  EXPECT_THAT(realm.lable, IsEmpty());
  EXPECT_THAT(realm.insetList, IsEmpty());
}

}  // namespace
}  // namespace qingya
