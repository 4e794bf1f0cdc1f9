#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/tables/SheetSchema.h"

namespace qingya {

struct AssetFile;

/// The rows of one design sheet, in the order of its file and by key.
class Sheet {
 public:
  /// A sheet without rows.
  Sheet() = default;
  /// Throws `AssetError` at an unknown column, a cell of the wrong type or a key that occurs twice.
  Sheet(const SheetSchema& schema, const AssetFile& file);

  const std::vector<const TableRow*>& Rows() const { return rows; }
  const TableRow* Find(int key) const;
  const TableRow* Find(std::string_view key) const;

 private:
  /// False when the key is taken.
  bool AddKey(const RowField& key, const TableRow& row);

  std::vector<std::unique_ptr<const TableRow>> storage;
  std::vector<const TableRow*> rows;
  std::unordered_map<int, const TableRow*> byNumber;
  /// The keys point into the rows.
  std::unordered_map<std::string_view, const TableRow*> byText;
};

}  // namespace qingya
