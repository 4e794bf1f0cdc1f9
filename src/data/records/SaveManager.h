#pragma once

namespace qingya {

/// Batches the writes of the records. One tap changes a dozen fields in several records; each of them is
/// written once, a few seconds after the first change, or sooner when the game quits or goes to the
/// background.
class SaveManager {
 public:
  static constexpr float kBatchSeconds = 3;

  /// Writes a record as it is at that moment; false when that failed.
  using WriteAction = bool (*)();

  /// Queues the write, once, and opens a batch when none is open.
  static void SaveData(WriteAction write);

  /// Runs every pending write now. One that fails stays pending, in a new batch.
  static void Save();
};

}  // namespace qingya
