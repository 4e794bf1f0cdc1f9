#include "data/records/RecordHooks.h"

#include "engine/system/RunLocal.h"

namespace qingya {

RecordHooks& RecordHooks::Instance() { return RunLocal<RecordHooks>(); }

}  // namespace qingya
