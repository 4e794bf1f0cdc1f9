#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "data/tables/TableRow.h"

namespace qingya {

using RowField = std::variant<int*, float*, bool*, std::string*, IntList*, TextList*>;

/// What `QINGYA_COLUMNS` reports of one row: its fields, and their names as comma-separated lists.
struct ColumnBinder {
  template <class... Fields>
  void Add(std::string_view names, Fields&... added) {
    nameLists.push_back(names);
    fields.insert(fields.end(), {RowField(&added)...});
  }

  std::vector<std::string_view> nameLists;
  std::vector<RowField> fields;
};

/// Ties the name of a sheet, which is also the key of its CSV file, to its row class.
struct SheetSchema {
  static std::span<const SheetSchema> All();
  /// Null when the game has no such sheet.
  static const SheetSchema* Named(std::string_view name);

  /// In the order of the fields that `makeRow` binds.
  std::vector<std::string> ColumnNames() const;
  /// `ID`, or the first column of a sheet that has none.
  std::string KeyColumn() const;

  std::string_view name;
  const std::type_info* rowType;
  std::unique_ptr<TableRow> (*makeRow)(ColumnBinder& binder);
};

}  // namespace qingya
