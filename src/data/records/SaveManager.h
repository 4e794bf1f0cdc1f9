#pragma once

#include "data/records/RecordFile.h"

namespace qingya {

/// Batches the writes of the records. One tap changes a dozen fields in several records; each of them is
/// written once, a few seconds after the first change, or sooner when the game quits or goes to the
/// background. The records of one batch reach the disk all together or not at all, so that a reward and
/// the mark that it was claimed never part.
class SaveManager {
 public:
  static constexpr float kBatchSeconds = 3;

  /// A record's text as it is at that moment.
  using WriteAction = RecordFile::Text (*)();

  /// Queues the write, once, and opens a batch when none is open.
  static void Queue(WriteAction write);

  /// Queues the write and runs the batch now, so that what the batch already holds goes with it.
  static void WriteNow(WriteAction write);

  /// While one lives, writes asked for at once wait for it, and its end writes them all in one batch: for a
  /// change that writes several records at once, such as starting a new life.
  class Together {
   public:
    Together();
    ~Together();
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;
  };

  /// Runs every pending write now. When the batch fails, all of it stays pending, in a new batch, and the
  /// player is told once until saving works again. In a game with a window the disk work is done on a thread
  /// of its own, and the game hears how it went a frame or more later.
  static void Save();
  /// Hears how the batches written off the game thread went; with `isWaiting`, once every one handed over
  /// is on the disk, as the game does when it quits.
  static void Finish(bool isWaiting);
};

}  // namespace qingya
