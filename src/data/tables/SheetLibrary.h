#pragma once

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "data/tables/Sheet.h"
#include "framework/Singleton.h"

namespace qingya {

/// What stands behind `StaticData`: the files of the design sheets, each parsed when it is first asked for.
class SheetLibrary : public CSingleton<SheetLibrary> {
 public:
  SheetLibrary();

  void LoadConfig(const Action& loaderAction, const Action& failAction);

  /// Makes `file` the source of the sheet that its key names. Rows of an earlier source stay valid.
  void Register(AssetFile file);
  bool IsEmpty() const { return sources.empty(); }

  /// A sheet that is unknown, not loaded or faulty has no rows.
  const Sheet& Get(const std::type_info& rowType);
  const Sheet& Get(std::string_view name);

  /// Parses every sheet that has not been parsed yet.
  void BuildAll();

 private:
  struct Source {
    AssetFile file;
    const Sheet* sheet = nullptr;
  };

  const Sheet& Build(const SheetSchema* schema);

  LoaderBase loader;
  std::unordered_map<std::type_index, const SheetSchema*> schemaOfRow;
  std::unordered_map<const SheetSchema*, Source> sources;
  std::deque<Sheet> built;
  const Sheet noRows;
};

}  // namespace qingya
