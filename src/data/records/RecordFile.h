#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/system/AsideCopies.h"
#include "engine/system/Log.h"

/// The file `<name>.dat` of a record, in the player's data folder.
///
/// A batch of records reaches the disk all together or not at all: each record is first written to its
/// temporary file, then a small list of the batch's records is published in one step, and only then are the
/// temporaries renamed over the records. A run that finds such a list left by a kill finishes the renames
/// before reading anything; temporaries without one are the leftovers of a batch that never happened.
///
/// A file that is not a record is set aside under a name of its own and the record starts over; a file whose
/// bytes cannot be read (no permission, a failing disk) is left as it is, and nothing is written over it
/// for the rest of the run. Either way the player is told, through `RecordHooks::TellPlayer`.
///
/// The folder is the player's, and other programs touch it too, so nothing in it is trusted: a link is never
/// followed, a folder or a link in the place of a record, a temporary or the list is set aside like a
/// damaged file, and only the records' own names are taken from the list. One game at a time uses the
/// folder, and every file is reached through the folder that the run holds, by its name: see `SaveFolder`.
namespace qingya::RecordFile {

/// How many set-aside copies of one record are kept; beyond that the oldest goes.
inline constexpr int kKeptCopies = AsideCopies::kKept;

/// A file longer than this is not read: no record comes near it, and parsing hundreds of megabytes would
/// stall the launch and take gigabytes of memory. It is set aside as damaged.
inline constexpr std::uintmax_t kLargestRecordBytes = 16 << 20;

/// Takes the folder for this run; false when another copy of the game holds it. Such a run reads no file
/// and writes none. Every other call takes the folder too, when it can, and first finishes what a kill
/// left.
bool ClaimFolder();

bool Exists(std::string_view name);

enum class Found {
  /// `decode` had the file's text.
  Record,
  /// There is no file.
  Nothing,
  /// The file was not a record and has been set aside: the record starts over.
  Damage,
  /// The file is there but could not be read, or could not be set aside. It stays as it is and is not
  /// written for the rest of the run. So is every record while another copy of the game holds the folder.
  Unreachable,
};

/// Hands the file's text to `decode`, which throws when the text is not a record.
Found Read(std::string_view name, const std::function<void(std::string_view text)>& decode);

/// A record's new text.
struct Text {
  std::string_view name;
  std::string text;
};

/// Writes the records all together; a failure is logged, leaves every record as it was and gives its cause.
/// Records that this run could not read are left out, and so is one whose place is taken by something that
/// cannot be moved aside: the player is told, and the rest of the batch is written.
std::error_code Write(const std::vector<Text>& batch);

/// What a write said while it ran on a thread other than the game's, which owns the log and the player.
struct Said {
  std::vector<Log::Keeper::Line> lines;
  std::vector<std::string> told;
};
/// `Write`, for a thread of its own: what it logs and tells the player is kept in `said`. The game thread
/// waits for it if it reads or writes meanwhile.
std::error_code WriteOffThread(const std::vector<Text>& batch, Said& said);
/// Logs and tells what a write off the game thread said; on the game thread.
void PassOn(Said& said);

/// Where the set-aside copies go, for telling the player: where the folder held is now.
std::string Folder();

/// Whether the folder that the run holds was deleted while it ran. It is not made again at its path, where
/// another copy of the game may have started since: nothing is saved for the rest of the run.
bool IsFolderDeleted();

/// What went wrong, in the player's words.
std::string DescribeCause(const std::error_code& cause);

/// The longest that the list of a batch can be: every record's name once. A longer one is not a list.
std::size_t LongestList();

/// The steps of the disk work, in the order they happen.
enum class Step { ReadBytes, WroteTemporary, PublishedList, Renamed, RemovedList };

/// Runs at every step, with the file concerned. A test throws `std::system_error` from it to make reading
/// fail, or ends the process in it as a kill would. It belongs to the run.
void SetStepProbe(std::function<void(Step, const std::string& file)> probe);

}  // namespace qingya::RecordFile
