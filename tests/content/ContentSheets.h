#pragma once

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/Csv.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

/// The shipped sheets as their author wrote them, so that a rule reads as a sentence and a problem is
/// reported with file, line, column and value: `Rows("equip").Where("Type",
/// 0)["Music"].ExpectKeysOf("music")`. Where several sheets or columns are named at once, blanks separate
/// them.
namespace qingya::content {

inline constexpr int kTopRealm = 9;
inline constexpr int kTopLevel = 36;
inline constexpr int kTopQuality = 6;
inline constexpr int kEquipSlots = 5;
inline constexpr int kAffixKinds = 12;
inline constexpr int kBuffKinds = 22;
inline constexpr int kSkillClasses = 18;

constexpr int RealmOf(int level) { return (level - 1) / 4 + 1; }

/// `first` to `last`, both included.
std::vector<int> Numbers(int first, int last);
/// `Numbered("zx_", 1, 3)` is "zx_1 zx_2 zx_3".
std::string Numbered(std::string_view stem, int first, int last);

class Cells;

struct Cell {
  /// A number as the game reads it; 0 when the text is none.
  float Number() const;
  int Int() const { return static_cast<int>(Number()); }
  Cells Split(char separator) const;
  void Expect(bool holds, std::string_view problem) const;

  const char* file;
  int line;
  std::string column;
  std::string text;
};

class Cells : public std::vector<Cell> {
 public:
  using vector::vector;

  /// Those that are not empty.
  Cells Filled() const;
  /// Those that are neither empty nor one of the numbers.
  Cells Except(const std::vector<int>& numbers) const;
  /// The entries of list cells.
  Cells Entries() const;
  float Sum() const;

  Cells Expect(const std::function<bool(const Cell&)>& holds, std::string_view problem) const;
  Cells ExpectFilled() const;
  Cells ExpectEmpty(std::string_view reason) const;
  Cells ExpectWhole() const;
  /// Empty, a decimal or a percentage.
  Cells ExpectNumbers() const;
  Cells ExpectBetween(float least, float most) const;
  Cells ExpectAtLeast(float least) const;
  Cells ExpectPositive() const;
  Cells ExpectOneOf(std::string_view choices) const;
  Cells ExpectLength(int least, int most = INT_MAX) const;
  Cells ExpectDistinct() const;
  Cells ExpectKeysOf(std::string_view sheet) const;
  Cells ExpectAssets(AssetKind kind) const;
};

struct SheetText;

class Row {
 public:
  Row(const SheetText& of, const CsvRecord& fields) : sheet(&of), record(&fields) {}

  /// A column that the file leaves out is empty; one that the sheet does not have at all throws.
  Cell At(std::string_view column) const;
  Cells operator[](std::string_view columns) const;
  std::string Text(std::string_view column) const { return At(column).text; }
  float Number(std::string_view column) const { return At(column).Number(); }
  int Int(std::string_view column) const { return At(column).Int(); }
  bool IsFilled(std::string_view column) const { return !Text(column).empty(); }
  bool HasColumn(std::string_view column) const;
  const std::string& SheetName() const;

  /// The qualities that the six weights from `Probability<first>` on can draw.
  std::set<int> DrawnQualities(int first = 1) const;

 private:
  const SheetText* sheet;
  const CsvRecord* record;
};

class Rows : public std::vector<Row> {
 public:
  explicit Rows(std::string_view sheets);
  /// The row with that key, or no row.
  Rows(std::string_view sheet, std::string_view key);

  /// The rows whose cell, or one of its entries, is `value`.
  Rows Where(std::string_view column, int value) const;
  Rows Where(std::string_view column, std::string_view value) const;
  /// The rows whose two columns enclose `value`.
  Rows Around(std::string_view lower, std::string_view upper, int value) const;
  Rows Matching(std::string_view description, const std::function<bool(const Row&)>& matches) const;

  Cells operator[](std::string_view columns) const;

  Rows ExpectCount(int least, int most = INT_MAX) const;
  Rows ExpectSome() const { return ExpectCount(1); }
  /// At least `least` rows for each of `values`.
  Rows ExpectEach(std::string_view column, const std::vector<int>& values, int least = 1) const;
  /// In every row, none of the columns is negative and one is positive.
  Rows ExpectWeights(std::string_view columns) const;
  /// Weights that are shown as percentages, or that bonuses are added to, and so must sum to 1.
  Rows ExpectOdds(std::string_view columns) const;
  Rows ExpectOrdered(std::string_view lower, std::string_view upper) const;

 private:
  Rows() = default;

  std::string sheetNames;
  std::string conditions;
};

/// The sheets whose rows become story boxes, by family.
inline const std::string kAgeSheets = Numbered("zx_", 1, 5);
inline const std::string kMainSheets = Numbered("main_", 1, 9);
inline const std::string kRandomSheets = Numbered("random_", 1, 5);
inline const std::string kBranchSheets = Numbered("branch_", 1, 5);
inline const std::string kRealmStorySheets = "mijing mj_branch";
inline const std::string kLifeStorySheets =
    kAgeSheets + ' ' + kMainSheets + ' ' + kRandomSheets + ' ' + kBranchSheets + " lover friend";
inline const std::string kStorySheets = kLifeStorySheets + ' ' + kRealmStorySheets;
inline const std::string kChoiceSheets =
    kAgeSheets + ' ' + kBranchSheets + " lover friend " + kRealmStorySheets;

inline const std::string kQualityOdds = Numbered("Probability", 1, kTopQuality);

/// Reports every row from which `next` leads back to that row.
void ExpectNoLoops(const Rows& rows, const std::function<std::vector<Row>(const Row&)>& next);

}  // namespace qingya::content
