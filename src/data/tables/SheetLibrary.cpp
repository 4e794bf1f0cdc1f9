/*
 * Holds the loaded table files and parses one when its sheet is first asked for. Loading stores
 * each file under the schema that its key names; Get finds the schema by row type or by name, and
 * Build returns the cached sheet, parses it now, or falls back to the shared `noRows`.
 */
#include "data/tables/SheetLibrary.h"

#include <algorithm>

#include "framework/DictionaryExtension.h"

namespace qingya {
namespace {

constexpr const char* kLogPrefix = "[Tabellio] ";

}  // namespace

SheetLibrary::SheetLibrary() {
  for (const SheetSchema& schema : SheetSchema::All()) schemaOfRow.emplace(*schema.rowType, &schema);
}

void SheetLibrary::LoadConfig(const Action& loaderAction, const Action& failAction) {
  const auto registerAll = [this, loaderAction](const std::vector<AssetFile>& files) {
    for (const AssetFile& file : files) Register(file);
    loaderAction();
  };
  loader.LoadLabel(AssetKind::Table, registerAll, failAction);
}

void SheetLibrary::Register(AssetFile file) {
  const SheetSchema* schema = SheetSchema::Named(file.key);
  if (!schema) return Log::Error("{}{} is no sheet of the game", kLogPrefix, file.path);
  sources[schema] = {std::move(file)};
}

const Sheet& SheetLibrary::Get(const std::type_info& rowType) {
  return Build(DictionaryExtension::TryGet(schemaOfRow, rowType));
}

const Sheet& SheetLibrary::Get(std::string_view name) { return Build(SheetSchema::Named(name)); }

void SheetLibrary::BuildAll() {
  // Counting is what triggers the parsing. A sheet that could not be built yields `noRows` itself,
  // so comparing addresses leaves it out, whereas a parsed sheet without rows counts.
  const auto count = std::ranges::count_if(
      SheetSchema::All(), [this](const SheetSchema& schema) { return &Build(&schema) != &noRows; });
  Log::Info("{}{} tables loaded.", kLogPrefix, count);
}

const Sheet& SheetLibrary::Build(const SheetSchema* schema) {
  // The loading screen may well ask for a sound before any sheet is there.
  if (!schema || IsEmpty()) return noRows;
  const auto found = sources.find(schema);
  if (found == sources.end()) {
    Log::Error("{}该配置资源还未加载！", schema->name);
    return noRows;
  }
  Source& source = found->second;
  // If parsing throws, the assignment never happens, so `sheet` stays unset and the next request
  // tries again.
  if (!source.sheet)
    Log::Guard(kLogPrefix, [&] { source.sheet = &built.emplace_back(*schema, source.file); });
  return source.sheet ? *source.sheet : noRows;
}

}  // namespace qingya
