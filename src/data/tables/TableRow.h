#pragma once

#include <string>
#include <vector>

/// Makes the listed fields the columns of a row: the CSV header knows them by the same names, and a cell is
/// parsed as its field's type. A sheet's key is its `ID`, or its first column where it has no `ID`.
#define QINGYA_COLUMNS(...)                \
  template <class Binder>                  \
  void BindColumns(Binder& binder) {       \
    binder.Add(#__VA_ARGS__, __VA_ARGS__); \
  }

/// The same for a row that also has all the columns of `Base`.
#define QINGYA_MORE_COLUMNS(Base, ...)     \
  template <class Binder>                  \
  void BindColumns(Binder& binder) {       \
    Base::BindColumns(binder);             \
    binder.Add(#__VA_ARGS__, __VA_ARGS__); \
  }

namespace qingya {

/// Array cells; the entries are separated by ';'.
using IntList = std::vector<int>;
using TextList = std::vector<std::string>;

/// One line of a design sheet. The row class of the sheet `equip` is `equip_Info`, and so on. Rows belong to
/// StaticData, are read-only to the game and never move. A column marked "unused" is kept for the designers'
/// own notes: the game loads it and does not look at it.
struct TableRow {
  virtual ~TableRow() = default;

  int sourceLine = 0;  ///< Where the row starts in its CSV file.
};

}  // namespace qingya
