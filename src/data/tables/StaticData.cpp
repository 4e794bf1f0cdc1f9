/*
 * Passes lookups by row type or by sheet name on to SheetLibrary, which parses a sheet when it is
 * first asked for. The templates of the header cast what `Find` and `Rows` return here. Rows can
 * be found only once the files requested by `InitInfo` have arrived; until then a sheet looks
 * empty.
 */
#include "data/tables/StaticData.h"

#include <algorithm>

#include "data/tables/SheetLibrary.h"
#include "data/tables/SheetSchema.h"
#include "data/tables/StoryRows.h"

namespace qingya {
namespace {

// `SheetKey` is a row type or a sheet name and picks the overload of `Get`. An empty id returns
// before `Get`, so it does not cause a parse.
template <class SheetKey>
const TableRow* FindByText(const SheetKey& sheet, std::string_view id) {
  if (!id.empty()) return SheetLibrary::Instance().Get(sheet).Find(id);
  Log::Error("id不能为空值");
  return nullptr;
}

}  // namespace

void StaticData::InitInfo(const Action& succeed, const Action& failAction) {
  SheetLibrary::Instance().LoadConfig(succeed, failAction);
}

void StaticData::Load() { SheetLibrary::Instance().BuildAll(); }

const main_Info* StaticData::GetMainInfo(int age) {
  Log::Info("年龄{}", age);
  // Both ends count: with brackets 1 to 10 and 11 to 20, age 10 is in the first. Where brackets
  // overlap, the earlier row wins.
  return GetInfoWhere<main_Info>(
      [age](const main_Info& bracket) { return bracket.FloorLimit <= age && age <= bracket.UpperLimit; });
}

std::vector<std::string> StaticData::EmptyEssentialSheets() {
  // The age brackets, the levels and their cultivation: without any of them every life ends at once.
  std::vector<std::string> empty;
  // `Rows` parses a sheet if need be, and a faulty or unloaded one counts as empty too.
  for (const std::string_view sheet : {"main", "role_attribute", "EXP"}) {
    if (!Rows(sheet).empty()) continue;
    empty.push_back(Assets::Instance().ShownPath(AssetKind::Table, sheet));
    Log::Error("{} has no rows, and no life can be played without it", empty.back());
  }
  return empty;
}

std::string StaticData::NoRowIn(const std::type_info& rowType, const std::string& id) {
  const auto schemas = SheetSchema::All();
  // Compares the `type_info` objects, not their addresses, which the language does not promise to
  // be unique for a type.
  const auto schema =
      std::ranges::find_if(schemas, [&](const SheetSchema& each) { return *each.rowType == rowType; });
  return NoRow(schema == schemas.end() ? std::string_view(rowType.name()) : schema->name, id);
}

std::string StaticData::NoRow(std::string_view sheet, std::string_view id) {
  return fmt::format("{} has no row {}", Assets::Instance().ShownPath(AssetKind::Table, sheet), id);
}

const TableRow* StaticData::Find(const std::type_info& rowType, int id) {
  return SheetLibrary::Instance().Get(rowType).Find(id);
}

const TableRow* StaticData::Find(const std::type_info& rowType, std::string_view id) {
  return FindByText(rowType, id);
}

const TableRow* StaticData::Find(std::string_view sheet, std::string_view id) {
  return FindByText(sheet, id);
}

const std::vector<const TableRow*>& StaticData::Rows(const std::type_info& rowType) {
  return SheetLibrary::Instance().Get(rowType).Rows();
}

const std::vector<const TableRow*>& StaticData::Rows(std::string_view sheet) {
  return SheetLibrary::Instance().Get(sheet).Rows();
}

}  // namespace qingya
