#include "engine/system/SaveFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/system/Application.h"
#include "engine/system/AsideCopies.h"
#include "engine/system/Log.h"
#include "engine/system/RunLocal.h"

namespace qingya {
namespace {

namespace fs = std::filesystem;

/// The run's folder while it exists, so that `Held` can answer without making one.
SaveFolder*& Current() {
  static SaveFolder* current = nullptr;
  return current;
}

/// Only a name of the folder's own is reached: a path would leave the folder that is held.
bool IsOwnName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

std::error_code CodeOf(int cause) { return {cause, std::generic_category()}; }

std::error_code LastError(bool succeeded) { return succeeded ? std::error_code() : CodeOf(errno); }

/// Opens the folder that holds `folder`, when it is on the same disk; -1 otherwise.
int OpenParentOnTheSameDisk(int folder) {
  const int parent = openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat held {};
  struct stat above {};
  if (parent != -1 && fstat(folder, &held) == 0 && fstat(parent, &above) == 0 && held.st_dev == above.st_dev)
    return parent;
  if (parent != -1) close(parent);
  return -1;
}

/// The causes that the system has no code for.
class FolderCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "save folder"; }
  std::string message(int /*cause*/) const override { return "not a regular file"; }
};

fs::file_type TypeOfMode(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISLNK(mode)) return fs::file_type::symlink;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISCHR(mode)) return fs::file_type::character;
  return fs::file_type::unknown;
}

}  // namespace

std::error_code SaveFolder::NotARegularFile() {
  static const FolderCategory category;
  return {1, category};
}

SaveFolder::~SaveFolder() {
  if (Current() == this) Current() = nullptr;
  Release();
}

SaveFolder& SaveFolder::OfRun() {
  SaveFolder& run = RunLocal<SaveFolder>();
  // Asked for by the thread that writes the saves too: it changes only what it has not been.
  if (Current() != &run) Current() = &run;
  return run;
}

SaveFolder* SaveFolder::Held() {
  SaveFolder* const run = Current();
  return run && run->IsOpen() ? run : nullptr;
}

bool SaveFolder::Claim() {
  // The saves are written on a thread of their own, which claims the folder as the game thread does.
  const std::scoped_lock guard(claiming);
  if (isLockedOut) return false;
  if (folder == -1) {
    path = Application::Instance().DataFolder();
    std::error_code ignored;
    fs::create_directories(path, ignored);
    folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    isReadable = folder != -1;
    // A folder that can be written but not listed still takes the game's files by their names.
    if (folder == -1 && errno == EACCES) folder = open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // Without a folder there is nothing to lock, nor to save: a failed save tells of that.
    openCause = folder == -1 ? errno : 0;
    if (folder == -1) return true;
  }
  if (!IsLocked()) TakeLocks();
  if (!isLockedOut) return true;
  Release();
  Log::Notice("另一个游戏正在使用存档文件夹 {}", path);
  return false;
}

int SaveFolder::Lock(int descriptor) const {
  if (refusedLock != 0) return refusedLock;
  return flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

void SaveFolder::TakeLocks() {
  // Only a folder opened for reading takes a lock.
  const int folderCause = isReadable ? Lock(folder) : EBADF;
  isFolderLocked = folderCause == 0;
  isLockedOut = folderCause == EWOULDBLOCK;
  if (isLockedOut || isFileLocked) return;
  // Made where missing, and held as well as the folder, so that an earlier version started later keeps out
  // too. It stays open when it takes no lock, for syncing a folder that cannot be read.
  std::error_code fileCause;
  if (lockFile == -1) lockFile = OpenLockFile(fileCause);
  if (lockFile != -1) fileCause = CodeOf(Lock(lockFile));
  isFileLocked = lockFile != -1 && !fileCause;
  isLockedOut = fileCause == std::errc::operation_would_block;
  unlockedCause = isReadable ? CodeOf(folderCause) : fileCause;
  if (!isReadable && lockFile == -1 && parentFolder == -1) parentFolder = OpenParentOnTheSameDisk(folder);
}

int SaveFolder::OpenLockFile(std::error_code& error) {
  struct stat status {};
  const int file = Open(kLockFile, O_RDONLY | O_CREAT, status, error);
  if (file != -1) return file;
  // Anything but a file in its place is no lock of anyone's: earlier versions set it aside, never following
  // it, and make a lock file in its place. A file that cannot be opened is another's, and stays.
  const fs::file_type type = TypeOf(kLockFile);
  if (type == fs::file_type::regular || type == fs::file_type::not_found || type == fs::file_type::none)
    return -1;
  std::error_code moveError;
  const std::optional<std::string> copy = AsideCopies::MoveAside(*this, kLockFile, kLockFile, moveError);
  if (!copy) return -1;
  if (TypeOf(*copy) == fs::file_type::regular) {
    // Another copy of the game set it aside first and made its lock file, which was moved here: it goes back,
    // and keeps this run out.
    (void)RenameOntoFree(*copy, kLockFile);
  } else {
    lockSetAside = SetAside{type, *copy};
  }
  return Open(kLockFile, O_RDONLY | O_CREAT, status, error);
}

int SaveFolder::MissingCause() const { return openCause != 0 ? openCause : ENOENT; }

void SaveFolder::Release() {
  for (int* descriptor : {&folder, &lockFile, &parentFolder}) {
    if (*descriptor != -1) close(*descriptor);
    *descriptor = -1;
  }
  isFolderLocked = false;
  isFileLocked = false;
}

bool SaveFolder::IsDeleted() const {
  struct stat held {};
  return folder != -1 && fstat(folder, &held) == 0 && held.st_nlink == 0;
}

std::string SaveFolder::Path() const {
  if (path.empty()) return Application::Instance().DataFolder();
  struct stat held {};
  struct stat named {};
  const bool isMoved =
      folder != -1 && fstat(folder, &held) == 0 && held.st_nlink > 0 &&
      (stat(path.c_str(), &named) != 0 || named.st_ino != held.st_ino || named.st_dev != held.st_dev);
  if (!isMoved) return path;
  std::error_code error;
  const fs::path now = fs::read_symlink(fmt::format("/proc/self/fd/{}", folder), error);
  return error ? path : now.string();
}

std::string SaveFolder::PathOf(std::string_view name) const { return (fs::path(Path()) / name).string(); }

bool SaveFolder::Stat(std::string_view name, struct stat& status) const {
  if (folder == -1 || !IsOwnName(name)) {
    errno = folder == -1 ? ENOENT : EINVAL;
    return false;
  }
  return fstatat(folder, std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

fs::file_type SaveFolder::TypeOf(std::string_view name) const {
  struct stat status {};
  if (Stat(name, status)) return TypeOfMode(status.st_mode);
  return errno == ENOENT || errno == ENOTDIR ? fs::file_type::not_found : fs::file_type::none;
}

int SaveFolder::Open(std::string_view name, int flags, struct stat& status, std::error_code& error) const {
  error.clear();
  if (folder == -1 || !IsOwnName(name)) {
    error = CodeOf(folder == -1 ? MissingCause() : EINVAL);
    return -1;
  }
  // Not blocking, so that a pipe in the file's place cannot stall the game. A link fails here, as `ELOOP`.
  const int file =
      openat(folder, std::string(name).c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  if (file == -1) {
    error = CodeOf(errno);
    return -1;
  }
  const bool isStated = fstat(file, &status) == 0;
  if (isStated && S_ISREG(status.st_mode)) return file;
  error = !isStated ? CodeOf(errno) : S_ISDIR(status.st_mode) ? CodeOf(EISDIR) : NotARegularFile();
  close(file);
  return -1;
}

std::error_code SaveFolder::Rename(std::string_view from, std::string_view to) const {
  if (folder == -1) return CodeOf(MissingCause());
  if (!IsOwnName(from) || !IsOwnName(to)) return CodeOf(EINVAL);
  return LastError(renameat(folder, std::string(from).c_str(), folder, std::string(to).c_str()) == 0);
}

std::error_code SaveFolder::RenameOntoFree(std::string_view from, std::string_view to) const {
  if (folder == -1) return CodeOf(MissingCause());
  if (!IsOwnName(from) || !IsOwnName(to)) return CodeOf(EINVAL);
  const std::string source(from);
  const std::string target(to);
  if (renameat2(folder, source.c_str(), folder, target.c_str(), RENAME_NOREPLACE) == 0) return {};
  // Where the rename cannot be made so, by the filesystem (EINVAL) or by the system (an old kernel, a filter
  // of its calls: ENOSYS), the folder is asked first whether the name is free.
  if (errno != EINVAL && errno != ENOSYS) return CodeOf(errno);
  if (TypeOf(to) != fs::file_type::not_found) return CodeOf(EEXIST);
  return Rename(from, to);
}

std::error_code SaveFolder::Remove(std::string_view name) const {
  if (folder == -1) return CodeOf(MissingCause());
  if (!IsOwnName(name)) return CodeOf(EINVAL);
  const std::string file(name);
  if (unlinkat(folder, file.c_str(), 0) == 0) return {};
  if (errno != EISDIR) return CodeOf(errno);
  return LastError(unlinkat(folder, file.c_str(), AT_REMOVEDIR) == 0);
}

std::vector<std::string> SaveFolder::Names(std::error_code& error) const {
  error = folder == -1 ? CodeOf(MissingCause()) : std::error_code();
  if (folder == -1) return {};
  // An opening of its own, which the listing reads through and closes.
  const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* const entries = listed == -1 ? nullptr : fdopendir(listed);
  if (!entries) {
    error = CodeOf(errno);
    if (listed != -1) close(listed);
    return {};
  }
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  if (errno != 0) error = CodeOf(errno);
  closedir(entries);
  return names;
}

std::error_code SaveFolder::Sync() const {
  if (folder == -1) return CodeOf(MissingCause());
  if (isReadable) return LastError(fsync(folder) == 0);
  // A folder that cannot be read cannot be synced by itself; its whole disk is.
  const int disk = lockFile != -1 ? lockFile : parentFolder;
  if (disk != -1) return LastError(syncfs(disk) == 0);
  sync();
  return {};
}

}  // namespace qingya
