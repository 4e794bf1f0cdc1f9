#pragma once

namespace qingya {

/// The records' side of the end of a life. Every record of the life starts afresh, system props move into the
/// new knapsack, and all of it is on disk on return. The lasting records are not touched.
void ResetLifeRecords();

}  // namespace qingya
