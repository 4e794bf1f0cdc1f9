#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace qingya {

/// The player's save folder as this run holds it: opened once, when it is claimed, and from then on reached
/// only through that opening, never again by its path. So a folder moved while the game runs takes its
/// saves along, and one deleted takes no more: nothing is made again at the old path, where another copy of
/// the game may have started since. Every file of the folder (the records, their temporaries, the list of a
/// batch, the copies set aside and the logs) is opened, renamed and removed here, by its name.
///
/// A run locks the folder itself, opened for reading, which no change to its files can lose; and
/// `qingya.lock` in it, made where missing, which earlier versions of the game lock. The system lets both
/// go when the process ends, a kill included. A folder that can be written but not listed cannot be opened
/// for reading: the lock file alone holds it, and its disk is synced, through that file, where the folder
/// cannot be. A folder that another copy holds by either lock is left alone: nothing is read or written
/// there.
class SaveFolder {
 public:
  /// The lock file of earlier versions, which they hold locked while they run.
  static constexpr std::string_view kLockFile = "qingya.lock";

  SaveFolder() = default;
  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  /// The run's folder, made on first use; it claims nothing by itself.
  static SaveFolder& OfRun();
  /// The run's folder while it is open and no other copy holds it, else null. It makes nothing, so that the
  /// log can ask while a run ends.
  static SaveFolder* Held();

  /// Opens and locks the data folder, making it where it is missing, unless this run holds it already; a
  /// lock that failed is tried again. False when another copy of the game holds it: the folder is then let
  /// go, and this run uses it no more.
  bool Claim();
  bool IsLockedOut() const { return isLockedOut; }
  bool IsOpen() const { return folder != -1; }
  /// Why no lock could be had while the folder is used without one; 0 when one is held or nothing is open.
  int UnlockedCause() const { return IsOpen() && !IsLocked() ? unlockedCause : 0; }

  /// Whether the folder held was deleted while the run held it: nothing can be saved in it any more.
  bool IsDeleted() const;
  /// Where the folder is now, for telling the player: the path it was claimed at, unless it has moved.
  std::string Path() const;
  std::string PathOf(std::string_view name) const;

  /// What is at the name itself: a link is not followed.
  std::filesystem::file_type TypeOf(std::string_view name) const;
  /// The status of what is at the name itself; false when nothing can be found there.
  bool Stat(std::string_view name, struct stat& status) const;
  /// Opens a regular file without following a link, and without blocking on a pipe in its place: -1 with
  /// `errno` set otherwise, `EISDIR` for a folder and `ELOOP` for anything else. `status` is then the
  /// file's.
  int Open(std::string_view name, int flags, struct stat& status) const;
  std::error_code Rename(std::string_view from, std::string_view to) const;
  /// Renames only onto a name that nothing has; `EEXIST` otherwise.
  std::error_code RenameOntoFree(std::string_view from, std::string_view to) const;
  /// Removes a file, a link or an empty folder.
  std::error_code Remove(std::string_view name) const;
  /// The names in the folder; nothing, with `error` set, when it cannot be listed.
  std::vector<std::string> Names(std::error_code& error) const;
  /// Makes the folder's own entries (new names, renames) last through a power cut.
  std::error_code Sync() const;

  /// Makes every lock fail with `cause`, as a filesystem that takes none does; for tests.
  void RefuseLocks(int cause) { refusedLock = cause; }

 private:
  bool IsLocked() const { return isFolderLocked || lockFile != -1; }
  void TakeLocks();
  /// Locks `descriptor`; the cause when it cannot be locked, else 0.
  int Lock(int descriptor) const;
  void Release();
  /// Why nothing can be reached while no folder is open.
  int MissingCause() const;

  std::string path;
  /// The folder, opened once; -1 while none is held.
  int folder = -1;
  /// Whether `folder` was opened for reading, which a lock and a sync need. A folder that can be written
  /// but not read is held by a descriptor that only reaches its names.
  bool isReadable = false;
  bool isFolderLocked = false;
  /// `qingya.lock`, open and locked by this run, else -1.
  int lockFile = -1;
  bool isLockedOut = false;
  /// Why the folder could not be opened, while it is not.
  int openCause = 0;
  int unlockedCause = 0;
  int refusedLock = 0;
};

}  // namespace qingya
