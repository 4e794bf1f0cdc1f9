#pragma once

#include <set>

#include "data/tables/StaticData.h"
#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"

namespace qingya {

/// The row of an id that a record holds. A save can outlive a row of the sheets; the id then has no effect,
/// which is noted once a run.
template <class Row>
const Row* FindSavedRow(int id) {
  struct Noted {
    std::set<int> ids;
  };
  const Row* row = StaticData::GetInfo<Row>(id);
  if (!row && RunLocal<Noted>().ids.insert(id).second) Log::Info("存档中的id没有对应的配置:{}", id);
  return row;
}

}  // namespace qingya
