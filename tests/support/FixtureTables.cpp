/*
 * Registers sheets with the library straight from asset text, so their rows can be used as soon as
 * a call returns.
 */
#include "support/FixtureTables.h"

#include "data/tables/SheetLibrary.h"

namespace qingya {
namespace {

void RegisterAsset(const std::string& sheet) {
  SheetLibrary::Instance().Register(Assets::Instance().Read(AssetKind::Table, sheet).value());
}

}  // namespace

void FixtureTables::StartEmpty() {
  for (const SheetSchema& schema : SheetSchema::All())
    SheetLibrary::Instance().Register({std::string(schema.name)});
}

void FixtureTables::UseShipped() {
  for (const std::string& sheet : Assets::Instance().Keys(AssetKind::Table)) RegisterAsset(sheet);
}

void FixtureTables::Install(const std::string& sheet, const std::string& csv) {
  // Only the first sheet triggers this; repeating it would replace the sheets installed before
  // with empty ones.
  if (SheetLibrary::Instance().IsEmpty()) StartEmpty();
  Assets::Instance().Provide(AssetKind::Table, sheet, csv);
  RegisterAsset(sheet);
}

}  // namespace qingya
