/*
 * Checks the sheets that tell a life year by year, and the links that join their rows into chains.
 * The rows of main split a life into age brackets and name the sheets for each, so several tests
 * walk the brackets and ask those sheets for rows of each age. LinksOf is the one place that knows
 * where a key points; the tests for loops and for rows that are never told both build on it. The
 * remaining tests look at options, portraits, texts and epitaphs.
 */
#include "content/ContentSheets.h"
#include "data/tables/SheetSchema.h"

namespace qingya::content {
namespace {

using ContentStory = EngineTest;

constexpr int kOptions = 3;
// Stands in the name columns without having a row in NPC, which the portrait test makes sure of.
constexpr int kPlayer = 999;
constexpr int kLastTrialCode = 10;
constexpr int kLastAge = 240;

// The pattern is known only at run time, hence fmt::runtime. "OptionEffect{0}_W OptionEffect{0}_F"
// with option 2 names two columns; the 0 is needed there, as a second plain {} would ask for
// another argument.
std::string OptionColumn(std::string_view pattern, int option) {
  return fmt::format(fmt::runtime(pattern), option);
}

/// A cell that names another row, and the sheet in which that row is looked up.
struct Link {
  Cell key;
  std::string sheet;
};

std::vector<Link> LinksOf(const Row& row) {
  std::vector<Link> links;
  // This link stays in the row's own sheet, even when its options are sent elsewhere.
  if (row.HasColumn("NextTextID") && row.IsFilled("NextTextID"))
    links.push_back({row.At("NextTextID"), row.SheetName()});
  if (!row.HasColumn("Option1")) return links;
  // In a sheet with an Age column, a Label that names a sheet sends the option keys there.
  // Otherwise they are looked up in the row's own sheet.
  const bool isRedirected = row.HasColumn("Age") && SheetSchema::Named(row.Text("Label"));
  for (int option = 1; option <= kOptions; ++option) {
    for (const Cell& key : row[OptionColumn("OptionEffect{0}_W OptionEffect{0}_F", option)].Filled())
      links.push_back({key, isRedirected ? row.Text("Label") : row.SheetName()});
  }
  return links;
}

// A key without a row adds nothing here; the chain test reports such keys itself.
std::vector<Row> FollowersOf(const Row& row) {
  std::vector<Row> followers;
  for (const Link& link : LinksOf(row))
    std::ranges::copy(Rows(link.sheet, link.key.text), std::back_inserter(followers));
  return followers;
}

/// Whether the row can come up by itself, and not only after another.
bool CanBeDrawn(const Row& row) {
  // Where there is a ControlMap it alone decides. Otherwise the first of Age, AgeMax and
  // UpperLimit that the sheet has must be above 0, so a row with an UpperLimit of 0 can be reached
  // only through a link.
  if (row.HasColumn("ControlMap")) return row.IsFilled("ControlMap");
  return row.Int(row.HasColumn("Age") ? "Age" : row.HasColumn("AgeMax") ? "AgeMax" : "UpperLimit") > 0;
}

// Both limits belong to the bracket: 11 to 20 gives ten ages.
std::vector<int> AgesOf(const Row& bracket) {
  return Numbers(bracket.Int("FloorLimit"), bracket.Int("UpperLimit"));
}

TEST_F(ContentStory, BracketsRunFromBirthToTheLastAgeWithoutAGap) {
  const Rows brackets("main");
  int nextAge = 1;
  for (const Row& bracket : brackets) {
    // Relies on the rows being in order of age. After a bracket of 1 to 10 the next must start at
    // exactly 11, which rules out both gaps and overlaps.
    bracket["FloorLimit"].ExpectOneOf(std::to_string(nextAge));
    nextAge = bracket.Int("UpperLimit") + 1;
    // A bracket of ten years may hold up to 30 extra events.
    bracket.At("Random").Expect(bracket["Random Branch Lover Friend"].Sum() <= 3 * AgesOf(bracket).size(),
                                "makes more than three extra events a year");
  }
  brackets.Around("FloorLimit", "UpperLimit", kLastAge).ExpectSome();
  brackets.ExpectOrdered("FloorLimit", "UpperLimit");
  brackets["OutsideZX"].ExpectOneOf(kAgeSheets);
  brackets["OutsideMain"].ExpectOneOf(kMainSheets);
  brackets["OutsideRandom"].ExpectOneOf(kRandomSheets);
  brackets["OutsideBranch"].ExpectOneOf(kBranchSheets);
  brackets["BoxInterval"].ExpectPositive();
  brackets["Random Branch Lover Friend BattleInterval ShopInterval"].ExpectAtLeast(0);
}

TEST_F(ContentStory, EveryYearHasItsAgeEventAndAMainEvent) {
  for (const Row& bracket : Rows("main")) {
    const Rows ageEvents(bracket.Text("OutsideZX"));
    // Only the first row of an age is ever told.
    for (const int age : AgesOf(bracket)) ageEvents.Where("Age", age).ExpectCount(1, 1);
    Rows(bracket.Text("OutsideMain")).ExpectEach("Age", AgesOf(bracket));
  }
}

TEST_F(ContentStory, EveryPlannedEventFindsARowWhateverTheFortuneAndNature) {
  constexpr int kFortunes[] = {-100, -1, 0, 15, 30, 45, 60, 75, 90, 100};
  // Collects each Justice value that a nature can have, once, to try them against the branch
  // windows.
  std::set<int> kindnesses;
  for (const Row& nature : Rows("face_2")) kindnesses.insert(nature.Int("Justice"));

  for (const Row& bracket : Rows("main")) {
    for (const int age : AgesOf(bracket)) {
      // Narrows by age first and then by fortune, so that a row must suit both at once. The branch
      // sheet is treated likewise with kindness.
      const Rows random = Rows(bracket.Text("OutsideRandom")).Around("FloorLimit", "UpperLimit", age);
      for (const int fortune : kFortunes) random.Around("LuckMin", "LuckMax", fortune).ExpectSome();
      const Rows side = Rows(bracket.Text("OutsideBranch")).Around("FloorLimit", "UpperLimit", age);
      for (const int kindness : kindnesses) side.Around("KindnessMin", "KindnessMax", kindness).ExpectSome();
      // A bracket that plans no lover or friend events needs no row for them.
      if (bracket.Int("Lover") > 0) Rows("lover").Around("AgeMin", "AgeMax", age).ExpectSome();
      if (bracket.Int("Friend") > 0) Rows("friend").Around("AgeMin", "AgeMax", age).ExpectSome();
    }
  }
}

TEST_F(ContentStory, NoWindowIsUpsideDown) {
  Rows(kRandomSheets).ExpectOrdered("FloorLimit", "UpperLimit").ExpectOrdered("LuckMin", "LuckMax");
  Rows(kBranchSheets).ExpectOrdered("FloorLimit", "UpperLimit").ExpectOrdered("KindnessMin", "KindnessMax");
  Rows("lover friend").ExpectOrdered("AgeMin", "AgeMax");
}

TEST_F(ContentStory, ChainsEndAndEveryRowIsEitherDrawnOrLedTo) {
  const Rows rows(kStorySheets);
  Rows(kAgeSheets)["Label"].Filled().ExpectOneOf(kLifeStorySheets);
  // The sheet is part of the entry, so that equal IDs in different sheets are kept apart.
  std::set<std::pair<std::string, std::string>> ledTo;
  for (const Row& row : rows) {
    for (const Link& link : LinksOf(row)) {
      Cells{link.key}.ExpectKeysOf(link.sheet);
      ledTo.emplace(link.sheet, link.key.text);
    }
  }
  // A second pass is needed, because a row may be led to by one that comes after it.
  for (const Row& row : rows) {
    const bool isLedTo = ledTo.contains({row.SheetName(), row.Text("ID")});
    // Exactly one of the two must hold. A row with both could turn up out of its chain, and a row
    // with neither could not turn up.
    row.At("ID").Expect(isLedTo != CanBeDrawn(row),
                        isLedTo ? "follows another row, but can also be drawn by itself" : "is never told");
  }
  ExpectNoLoops(rows, FollowersOf);
}

TEST_F(ContentStory, EveryChoiceCanBeMadeAndEveryTrialHasBothOutcomes) {
  for (const Row& row : Rows(kChoiceSheets)) {
    bool hasFreeOption = false;
    for (int option = 1; option <= kOptions; ++option) {
      const auto cells = [&](std::string_view pattern) { return row[OptionColumn(pattern, option)]; };
      // An option without a text does not exist, so its trial and effects must be empty as well.
      if (cells("Option{}").Filled().empty()) {
        cells("TestAttribute{0} OptionEffect{0}_W OptionEffect{0}_F").ExpectEmpty("there is no such option");
        continue;
      }
      // A second or third option requires the first, so the options cannot begin with a gap there.
      row["Option1"].ExpectFilled();
      // An option counts as free if the sheet has no such column or the cell adds up to 0. One
      // free option is enough for the row.
      hasFreeOption |= !row.HasColumn("OptionAD1") || cells("OptionAD{}").Sum() == 0;

      const Cell trial = cells("TestAttribute{}").front();
      if (trial.text.empty()) {
        cells("OptionEffect{}_F").ExpectEmpty("an option without a trial never fails");
        continue;
      }
      const Cells parts = trial.Split(':').ExpectWhole();
      // "3:50" passes and "11:50" does not, as codes run from 0 to kLastTrialCode. The size is
      // tested before the code is read.
      trial.Expect(parts.size() == 2 && parts[0].Int() >= 0 && parts[0].Int() <= kLastTrialCode,
                   "is not code:value");
      // A trial can go either way, so both outcomes need a row to go on to.
      cells("OptionEffect{0}_W OptionEffect{0}_F").ExpectFilled();
    }
    // A row without options passes, since there is nothing to choose.
    row.At("Option1").Expect(hasFreeOption || !row.IsFilled("Option1"),
                             "begins options that all need a video");
  }
}

TEST_F(ContentStory, PortraitsAreOfKnownPeople) {
  const Rows choices(kChoiceSheets);
  choices["L_Name R_Name"].Except({0, kPlayer}).ExpectKeysOf("NPC");
  choices["L_Name_XY R_Name_XY L_Man_XY R_Man_XY"].Filled().ExpectLength(2, 2);
  Rows("lover friend enter_mj")["npcID"].Except({0}).ExpectKeysOf("NPC");
  // If NPC had a row with this number, the exception above would hide it.
  Rows("NPC", std::to_string(kPlayer)).ExpectCount(0, 0);
}

TEST_F(ContentStory, NoTwoRowsShareAText) {
  Rows(kStorySheets + " dujie enter_mj")["Des"].ExpectFilled().ExpectDistinct();
}

TEST_F(ContentStory, EveryScoreHasAnEpitaph) {
  const Rows epitaphs("death");
  epitaphs["Section"].ExpectLength(2, 2);
  epitaphs["Des"].ExpectLength(1).Entries().ExpectFilled();
  Rows("death", "1").ExpectSome()["Des"].ExpectLength(2);
  // Samples a few scores instead of proving that the sections join up.
  for (const int score : {90, 50, 10, -30}) {
    const auto holdsScore = [score](const Row& row) {
      const Cells bounds = row["Section"].Entries();
      // Both bounds are left out: a Section of "0;60" holds 50, but one of "50;90" does not. The
      // size comes first because the two bounds are read by index.
      return bounds.size() == 2 && bounds[0].Int() < score && score < bounds[1].Int();
    };
    epitaphs.Matching(fmt::format("a Section around {}", score), holdsScore).ExpectSome();
  }
}

}  // namespace
}  // namespace qingya::content
