#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "data/tables/TableRow.h"
#include "engine/system/Callback.h"

namespace qingya {

struct main_Info;

/// The game's one way to its design sheets: `StaticData::GetInfo<equip_Info>(id)`. A sheet is parsed on its
/// first lookup and kept for the run. A missing row is null and logs nothing; a sheet with a fault has no
/// rows at all, and every lookup of it logs why.
class StaticData {
 public:
  /// Requests the files of all sheets. Exactly one of the two actions runs, in a later frame.
  static void InitInfo(const Action& succeed, const Action& failAction);

  /// Parses every sheet now, in place of on first use.
  static void Load();

  template <class Row>
  static const Row* GetInfo(int id) {
    return static_cast<const Row*>(Find(typeid(Row), id));
  }

  /// An empty key is the caller's mistake, and is logged.
  template <class Row>
  static const Row* GetInfo(std::string_view id) {
    return static_cast<const Row*>(Find(typeid(Row), id));
  }

  /// All rows in sheet order. The list is the caller's.
  template <class Row>
  static std::vector<const Row*> GetInfoList() {
    std::vector<const Row*> list;
    for (const TableRow* row : Rows(typeid(Row))) list.push_back(static_cast<const Row*>(row));
    return list;
  }

  /// The rows that pass a test, in sheet order.
  template <class Row, class Predicate>
  static std::vector<const Row*> GetInfoListWhere(Predicate matches) {
    std::vector<const Row*> list = GetInfoList<Row>();
    std::erase_if(list, [&](const Row* row) { return !matches(*row); });
    return list;
  }

  /// The first row that passes a test, or null.
  template <class Row, class Predicate>
  static const Row* GetInfoWhere(Predicate matches) {
    for (const TableRow* row : Rows(typeid(Row))) {
      if (matches(*static_cast<const Row*>(row))) return static_cast<const Row*>(row);
    }
    return nullptr;
  }

  /// The rows of `ids`, in that order; ids without a row are skipped.
  template <class Row, class Key = int>
  static std::vector<const Row*> GetInfoListInId(const std::vector<Key>& ids) {
    std::vector<const Row*> list;
    for (const Key& id : ids) {
      if (const Row* row = GetInfo<Row>(id)) list.push_back(row);
    }
    return list;
  }

  /// For sheets that the data itself names: `GetInfoIn<StoryRow>(box.table, box.nextID)`. Null also when
  /// there is no such sheet, or when it is not of that family.
  template <class Family>
  static const Family* GetInfoIn(std::string_view sheet, std::string_view id) {
    return dynamic_cast<const Family*>(Find(sheet, id));
  }

  /// `GetInfoListIn<AgeEventRow>(bracket.OutsideZX)`; empty for a sheet that is not of that family.
  template <class Family>
  static std::vector<const Family*> GetInfoListIn(std::string_view sheet) {
    std::vector<const Family*> list;
    for (const TableRow* row : Rows(sheet)) {
      if (const auto* member = dynamic_cast<const Family*>(row)) list.push_back(member);
    }
    return list;
  }

  /// For the message of a row that the game asked for and did not find, which names the sheet's file and the
  /// key: "tables/items/box.csv has no row 3".
  template <class Row, class Key>
  static std::string NoRow(const Key& id) {
    return NoRowIn(typeid(Row), fmt::format("{}", id));
  }
  /// The same for a sheet that the data names.
  static std::string NoRow(std::string_view sheet, std::string_view id);

  /// The first age bracket that holds `age`, or null.
  static const main_Info* GetMainInfo(int age);

  /// The files of those sheets without which no life can be played that have no rows, each logged as an
  /// error: "tables/story/main.csv".
  static std::vector<std::string> EmptyEssentialSheets();

 private:
  static std::string NoRowIn(const std::type_info& rowType, const std::string& id);
  static const TableRow* Find(const std::type_info& rowType, int id);
  static const TableRow* Find(const std::type_info& rowType, std::string_view id);
  static const TableRow* Find(std::string_view sheet, std::string_view id);
  static const std::vector<const TableRow*>& Rows(const std::type_info& rowType);
  static const std::vector<const TableRow*>& Rows(std::string_view sheet);
};

}  // namespace qingya
