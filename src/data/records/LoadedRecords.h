#pragma once

namespace qingya {

/// The records that this run has loaded, for what concerns them all. Some of a record's ranges come from the
/// sheets, and a record may be loaded before they are: once they are there, each loaded record is held to
/// them again here, so that no record has to be named for it.
class LoadedRecords {
 public:
  /// Brings one record into the game's ranges again, and has it written when that corrected it.
  using KeepAction = void (*)();

  /// Notes a record that has just been loaded, once.
  static void Add(KeepAction keepInRange);

  /// Brings every record loaded so far into the game's ranges again, now that the sheets are there. Those
  /// that this corrects are written with the next batch.
  static void KeepInRange();
};

}  // namespace qingya
