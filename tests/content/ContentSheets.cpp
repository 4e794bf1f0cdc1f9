/*
 * Loads sheets and turns them into rows and cells that can check themselves. TextOf reads a sheet
 * on first use and keeps it; Rows collects pointers to its records, and picking columns copies
 * their text into Cells along with file and line. Filters return a smaller copy, while
 * expectations record a failure for what breaks the rule and return the same rows or cells, so
 * that calls can be chained. A wrong sheet or column name throws, since that is a mistake in the
 * test and not in the sheet.
 */
#include "content/ContentSheets.h"

#include <numeric>

#include "data/tables/SheetSchema.h"
#include "framework/StringExtension.h"

namespace qingya::content {

// Rows point to this sheet and its records, and cells to the characters of its path, so it must
// neither move nor change once rows have been made from it.
struct SheetText {
  std::string name;
  std::string path;
  /// Every column of the sheet, with its place in the file or -1.
  std::map<std::string, int, std::less<>> columns;
  // The header is not among them.
  std::vector<CsvRecord> records;
  /// Each key, with the place of its record.
  std::map<std::string, std::size_t, std::less<>> keys;
};

namespace {

// Leaves room for rounded odds: three times 0.333 is 0.999 and passes, while a sum of 0.997 does
// not.
constexpr float kOddsTolerance = 0.002f;

std::vector<std::string> Words(std::string_view text) { return StringExtension::Split(text, ' '); }

SheetText ReadSheet(const SheetSchema& schema) {
  SheetText sheet{std::string(schema.name)};
  // With -1 as the start, a column that the file leaves out stays known and reads as empty,
  // whereas a name that is not in the map at all makes Row::At throw.
  for (const std::string& column : schema.ColumnNames()) sheet.columns[column] = -1;
  const auto file = Assets::Instance().Read(AssetKind::Table, schema.name);
  if (file) sheet.records = ReadCsv(*file);
  // A sheet without a file or records has no rows and no keys, so it shows up as a failed count
  // and not as an exception.
  if (sheet.records.empty()) return sheet;

  sheet.path = file->path;
  int place = 0;
  for (const std::string& column : sheet.records.front().cells) sheet.columns[column] = place++;
  // This has to come before the keys are gathered: they hold places in records, and removing the
  // header later would shift each of them by one.
  sheet.records.erase(sheet.records.begin());
  const std::string keyColumn = schema.KeyColumn();
  // emplace leaves an existing entry alone, so of two records with the same key the first is the
  // one found.
  for (std::size_t i = 0; i < sheet.records.size(); ++i)
    sheet.keys.emplace(Row(sheet, sheet.records[i]).Text(keyColumn), i);
  return sheet;
}

// The reference outlives later calls, because a std::map does not move its entries when others are
// added.
const SheetText& TextOf(std::string_view name) {
  auto& sheets = RunLocal<std::map<std::string, SheetText, std::less<>>>();
  if (const auto found = sheets.find(name); found != sheets.end()) return found->second;
  const SheetSchema* schema = SheetSchema::Named(name);
  if (!schema) throw std::invalid_argument(fmt::format("there is no sheet \"{}\"", name));
  // The right side is evaluated first, so a read that throws leaves no empty sheet in the map.
  return sheets[std::string(name)] = ReadSheet(*schema);
}

std::optional<float> ParseNumber(std::string_view text) {
  try {
    return StringExtension::ToFloat(text);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

// The range in words: 4 and 4 give "4", 1 and INT_MAX "at least 1", 2 and 6 "2 to 6".
std::string Wanted(int least, int most) {
  if (least == most) return std::to_string(least);
  return most == INT_MAX ? fmt::format("at least {}", least) : fmt::format("{} to {}", least, most);
}

}  // namespace

std::vector<int> Numbers(int first, int last) {
  // Where last lies below first the list is empty; without the max, a negative length would become
  // a huge size.
  std::vector<int> numbers(std::max(0, last - first + 1));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

std::string Numbered(std::string_view stem, int first, int last) {
  // The stem also goes into the separator, after a blank, so each number gets its own. An empty
  // range would leave the bare stem.
  return fmt::format("{}{}", stem, fmt::join(Numbers(first, last), fmt::format(" {}", stem)));
}

// Text that is no number passes for 0, and so passes any range check that admits 0. ExpectNumbers
// and ExpectWhole are there to tell the two apart.
float Cell::Number() const { return ParseNumber(text).value_or(0); }

Cells Cell::Split(char separator) const {
  Cells pieces;
  // A blank cell has no pieces, not one empty piece; ExpectLength and Rows::Where count on that.
  if (text.empty()) return pieces;
  for (std::string& piece : StringExtension::Split(text, separator))
    pieces.push_back({file, line, column, std::move(piece)});
  return pieces;
}

void Cell::Expect(bool holds, std::string_view problem) const {
  // This failure does not end the test, so code that relies on the condition must test it again
  // itself.
  if (!holds) ADD_FAILURE_AT(file, line) << fmt::format("{} \"{}\" {}", column, text, problem);
}

// With no numbers to leave out, Except drops just the blank cells.
Cells Cells::Filled() const { return Except({}); }

Cells Cells::Except(const std::vector<int>& numbers) const {
  Cells kept = *this;
  std::erase_if(kept, [&](const Cell& cell) {
    // Numbers are compared by value. Text that is no whole number is kept, so that a check further
    // down the chain still sees it: without 0, the cells "0", "" and "x" leave "x".
    const auto number = StringExtension::ParseInt(cell.text);
    return cell.text.empty() || (number && std::ranges::count(numbers, *number) > 0);
  });
  return kept;
}

Cells Cells::Entries() const {
  Cells entries;
  // The lists are joined into one: "1;2", "" and "3" give the three entries 1, 2 and 3.
  for (const Cell& cell : *this) std::ranges::move(cell.Split(';'), std::back_inserter(entries));
  return entries;
}

float Cells::Sum() const {
  return std::accumulate(begin(), end(), 0.f,
                         [](float sum, const Cell& cell) { return sum + cell.Number(); });
}

Cells Cells::Expect(const std::function<bool(const Cell&)>& holds, std::string_view problem) const {
  for (const Cell& cell : *this) cell.Expect(holds(cell), problem);
  return *this;
}

Cells Cells::ExpectFilled() const {
  return Expect([](const Cell& cell) { return !cell.text.empty(); }, "must be filled");
}

Cells Cells::ExpectEmpty(std::string_view reason) const {
  return Expect([](const Cell& cell) { return cell.text.empty(); }, fmt::format("must be empty: {}", reason));
}

Cells Cells::ExpectWhole() const {
  return Expect([](const Cell& cell) { return StringExtension::ParseInt(cell.text).has_value(); },
                "is not a whole number");
}

Cells Cells::ExpectNumbers() const {
  return Expect([](const Cell& cell) { return ParseNumber(cell.text).has_value(); }, "is not a number");
}

Cells Cells::ExpectBetween(float least, float most) const {
  return Expect([=](const Cell& cell) { return cell.Number() >= least && cell.Number() <= most; },
                fmt::format("is not within {} to {}", least, most));
}

Cells Cells::ExpectAtLeast(float least) const {
  return Expect([=](const Cell& cell) { return cell.Number() >= least; }, fmt::format("is below {}", least));
}

Cells Cells::ExpectPositive() const {
  return Expect([](const Cell& cell) { return cell.Number() > 0; }, "must be above 0");
}

Cells Cells::ExpectOneOf(std::string_view choices) const {
  const std::vector<std::string> words = Words(choices);
  // The comparison is by text, with a blank read as "0", so a blank passes just where 0 is among
  // the choices.
  return Expect(
      [&](const Cell& cell) { return std::ranges::count(words, cell.text.empty() ? "0" : cell.text); },
      fmt::format("is not one of: {}", choices));
}

Cells Cells::ExpectLength(int least, int most) const {
  const auto fits = [=](const Cell& cell) {
    const auto length = std::ssize(cell.Split(';'));
    return length >= least && length <= most;
  };
  return Expect(fits, fmt::format("must have {} entries", Wanted(least, most)));
}

Cells Cells::ExpectDistinct() const {
  // The views and pointers refer to the cells of this very list, which does not change during the
  // loop.
  std::map<std::string_view, const Cell*> seen;
  for (const Cell& cell : *this) {
    // For a text seen before, emplace returns the earlier entry, whose place goes into the
    // message. Blanks count as texts too, so a second blank is reported.
    const auto [first, isNew] = seen.emplace(cell.text, &cell);
    cell.Expect(isNew, fmt::format("is also at {}:{}", first->second->file, first->second->line));
  }
  return *this;
}

// Keys are compared as text, so "01" does not match the key "1". The sheet is looked up per cell,
// hence a wrong sheet name throws only if there is a cell to check.
Cells Cells::ExpectKeysOf(std::string_view sheet) const {
  return Expect([&](const Cell& cell) { return TextOf(sheet).keys.contains(cell.text); },
                fmt::format("is no key of {}", sheet));
}

Cells Cells::ExpectAssets(AssetKind kind) const {
  // Indexed by the value of the kind, so the order must follow that of AssetKind, and a new kind
  // needs a name here.
  constexpr const char* kKindNames[] = {"sheet", "layout", "sprite", "skeleton", "sound"};
  return Expect([=](const Cell& cell) { return Assets::Instance().Has(kind, cell.text); },
                fmt::format("names no {}", kKindNames[static_cast<int>(kind)]));
}

Cell Row::At(std::string_view column) const {
  const auto found = sheet->columns.find(column);
  if (found == sheet->columns.end())
    throw std::invalid_argument(fmt::format("{} has no column \"{}\"", sheet->name, column));
  // A record may have fewer cells than the header; the columns beyond its end read as empty.
  const bool isWritten = found->second >= 0 && found->second < std::ssize(record->cells);
  return {sheet->path.c_str(), record->line, found->first, isWritten ? record->cells[found->second] : ""};
}

// The cells come in the order in which the columns are named, which callers may rely on.
Cells Row::operator[](std::string_view columns) const {
  Cells cells;
  for (const std::string& column : Words(columns)) cells.push_back(At(column));
  return cells;
}

bool Row::HasColumn(std::string_view column) const { return sheet->columns.contains(column); }
const std::string& Row::SheetName() const { return sheet->name; }

std::set<int> Row::DrawnQualities(int first) const {
  std::set<int> qualities;
  for (const int quality : Numbers(1, kTopQuality)) {
    // With first at 7, the qualities 1 to 6 are read from Probability7 to Probability12.
    if (Number(fmt::format("Probability{}", first + quality - 1)) > 0) qualities.insert(quality);
  }
  return qualities;
}

Rows::Rows(std::string_view sheets) : sheetNames(sheets) {
  for (const std::string& name : Words(sheets)) {
    const SheetText& sheet = TextOf(name);
    for (const CsvRecord& record : sheet.records) emplace_back(sheet, record);
  }
}

Rows::Rows(std::string_view sheet, std::string_view key)
    : sheetNames(sheet), conditions(fmt::format(" with the key {}", key)) {
  // A key that is not there gives no rows and no failure; ExpectSome or ExpectCount has to follow
  // to report it.
  const SheetText& text = TextOf(sheet);
  if (const auto found = text.keys.find(key); found != text.keys.end())
    emplace_back(text, text.records[found->second]);
}

Rows Rows::Where(std::string_view column, int value) const {
  return Matching(fmt::format("{} {}", column, value), [&](const Row& row) {
    const Cells entries = row[column].Entries();
    // A blank cell matches 0, and "1;3" matches both 1 and 3.
    return entries.empty() ? value == 0 : std::ranges::count(entries, value, &Cell::Int) > 0;
  });
}

Rows Rows::Where(std::string_view column, std::string_view value) const {
  return Matching(fmt::format("{} {}", column, value), [&](const Row& row) {
    // Whole entries are compared as text, so part of an entry does not match.
    return std::ranges::count(StringExtension::Split(row.Text(column), ';'), value) > 0;
  });
}

Rows Rows::Around(std::string_view lower, std::string_view upper, int value) const {
  return Matching(fmt::format("{} <= {} <= {}", lower, value, upper),
                  [&](const Row& row) { return row.Int(lower) <= value && value <= row.Int(upper); });
}

Rows Rows::Matching(std::string_view description, const std::function<bool(const Row&)>& matches) const {
  Rows kept;
  kept.sheetNames = sheetNames;
  // Builds the wording for a failed count: a first filter gives " with Type 0", a second makes it
  // " with Type 0 and Level 3".
  kept.conditions = fmt::format("{} {} {}", conditions, conditions.empty() ? "with" : "and", description);
  std::ranges::copy_if(*this, std::back_inserter(kept), matches);
  return kept;
}

Cells Rows::operator[](std::string_view columns) const {
  Cells cells;
  // Goes row by row: columns a and b of two rows give a, b, a, b.
  for (const Row& row : *this) std::ranges::move(row[columns], std::back_inserter(cells));
  return cells;
}

Rows Rows::ExpectCount(int least, int most) const {
  if (std::ssize(*this) < least || std::ssize(*this) > most) {
    // Rows that are missing have no line, so the sheet names stand in for the file, and -1 for the
    // line.
    ADD_FAILURE_AT(sheetNames.c_str(), -1)
        << fmt::format("needs {} rows{}, and has {}", Wanted(least, most), conditions, size());
  }
  return *this;
}

Rows Rows::ExpectEach(std::string_view column, const std::vector<int>& values, int least) const {
  // Only the count is taken from the filtered rows. What is returned is the whole set, so a check
  // chained after this covers rows with other values too.
  for (const int value : values) Where(column, value).ExpectCount(least);
  return *this;
}

Rows Rows::ExpectWeights(std::string_view columns) const {
  for (const Row& row : *this) {
    // Negative weights are reported one by one, since a sum may hide them: 3 and -1 still add up
    // to 2.
    const Cells weights = row[columns].ExpectAtLeast(0);
    // A failed sum is reported at the first of the columns, so at least one must be named.
    weights.front().Expect(weights.Sum() > 0, fmt::format("leaves no weight among {}", columns));
  }
  return *this;
}

Rows Rows::ExpectOdds(std::string_view columns) const {
  for (const Row& row : *this) {
    const Cells odds = row[columns].ExpectAtLeast(0);
    odds.front().Expect(std::abs(odds.Sum() - 1) < kOddsTolerance,
                        fmt::format("begins odds that sum to {}, not to 1", odds.Sum()));
  }
  return *this;
}

Rows Rows::ExpectOrdered(std::string_view lower, std::string_view upper) const {
  for (const Row& row : *this)
    row.At(lower).Expect(row.Number(lower) <= row.Number(upper), fmt::format("is above {}", upper));
  return *this;
}

void ExpectNoLoops(const Rows& rows, const std::function<std::vector<Row>(const Row&)>& next) {
  // The sheet is part of the name, because rows of different sheets may share an ID.
  const auto nameOf = [](const Row& row) { return row.SheetName() + ':' + row.Text("ID"); };
  for (const Row& start : rows) {
    std::set<std::string> reached;
    // The walk begins with the successors of start, so start is reached only if some path returns
    // to it: with 1 to 2 and 2 to 1, the walk from 1 reaches 2, then 1, and reports it.
    for (std::vector<Row> open = next(start); !open.empty();) {
      const Row row = open.back();
      open.pop_back();
      // Successors are followed only on the first visit. This ends the walk even in a loop that
      // start merely leads into; that loop is reported from its own rows, if they are among rows.
      if (reached.insert(nameOf(row)).second) std::ranges::copy(next(row), std::back_inserter(open));
    }
    start.At("ID").Expect(!reached.contains(nameOf(start)), "leads back to itself");
  }
}

}  // namespace qingya::content
