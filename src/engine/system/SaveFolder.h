#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <mutex>
#include <optional>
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
/// `qingya.lock` in it, made where missing, which earlier versions of the game lock. A link, a folder or
/// anything else but a regular file in the lock file's place is set aside first, as earlier versions set it
/// aside (see `AsideCopies`), so that one of them started later finds the file that this run holds. The
/// system lets both locks go when the process ends, a kill included. A folder that can be written but not
/// listed cannot be opened for reading: the lock file alone holds it, and its disk is synced where the folder
/// cannot be (see `Sync`). A folder that another copy holds by either lock is left alone: nothing
/// is read or written there.
class SaveFolder {
 public:
  /// The lock file of earlier versions, which they hold locked while they run.
  static constexpr std::string_view kLockFile = "qingya.lock";

  /// What was in the lock file's place and has been set aside: its kind and the copy's name.
  struct SetAside {
    std::filesystem::file_type type;
    std::string copy;
  };

  /// The cause that `Open` gives for what is neither a regular file nor a folder nor a link (a pipe, a
  /// socket, a device): the system has no code of its own for it.
  static std::error_code NotARegularFile();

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
  /// Why no lock could be had while the folder is used without one; none when one is held or nothing is open.
  std::error_code UnlockedCause() const {
    return IsOpen() && !IsLocked() ? unlockedCause : std::error_code();
  }
  /// What this run set aside from the lock file's place, if anything.
  const std::optional<SetAside>& LockSetAside() const { return lockSetAside; }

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
  /// `error` set otherwise, `ELOOP` for a link, `EISDIR` for a folder and `NotARegularFile` for anything
  /// else. `status` is then the file's.
  int Open(std::string_view name, int flags, struct stat& status, std::error_code& error) const;
  std::error_code Rename(std::string_view from, std::string_view to) const;
  /// Renames only onto a name that nothing has; `EEXIST` otherwise.
  std::error_code RenameOntoFree(std::string_view from, std::string_view to) const;
  /// Removes a file, a link or an empty folder.
  std::error_code Remove(std::string_view name) const;
  /// The names in the folder; nothing, with `error` set, when it cannot be listed.
  std::vector<std::string> Names(std::error_code& error) const;
  /// Makes the folder's own entries (new names, renames) last through a power cut. A folder that cannot be
  /// read cannot be synced by itself: its disk is, through the lock file, held or not, or else through the
  /// folder that holds it when that is on the same disk, or else every disk is.
  std::error_code Sync() const;

  /// Makes every lock fail with `cause`, as a filesystem that takes none does; for tests.
  void RefuseLocks(int cause) { refusedLock = cause; }

 private:
  bool IsLocked() const { return isFolderLocked || isFileLocked; }
  void TakeLocks();
  /// Opens the lock file, made where missing; what is in its place and is not a regular file is set aside
  /// first. -1 with `error` set when it cannot be opened.
  int OpenLockFile(std::error_code& error);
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
  /// `qingya.lock`, open, else -1; it stays open when it cannot be locked, for `Sync`.
  int lockFile = -1;
  bool isFileLocked = false;
  /// The folder that holds this one, opened for `Sync` where this one cannot be read and the lock file
  /// cannot be opened, when it is on the same disk; else -1.
  int parentFolder = -1;
  bool isLockedOut = false;
  /// Why the folder could not be opened, while it is not.
  int openCause = 0;
  std::error_code unlockedCause;
  int refusedLock = 0;
  std::optional<SetAside> lockSetAside;
  std::mutex claiming;
};

}  // namespace qingya
