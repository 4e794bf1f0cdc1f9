#include "data/records/LoadedRecords.h"

#include <vector>

#include "data/records/UniqueList.h"
#include "engine/system/RunLocal.h"

namespace qingya {
namespace {

struct Loaded {
  std::vector<LoadedRecords::KeepAction> records;
};

}  // namespace

void LoadedRecords::Add(KeepAction keepInRange) { AddUnique(RunLocal<Loaded>().records, keepInRange); }

void LoadedRecords::KeepInRange() {
  // A record that a correction loads joins the list while it is walked: the index keeps up with it.
  const std::vector<KeepAction>& records = RunLocal<Loaded>().records;
  for (std::size_t i = 0; i < records.size(); ++i) records[i]();
}

}  // namespace qingya
