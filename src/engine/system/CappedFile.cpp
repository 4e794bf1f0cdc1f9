#include "engine/system/CappedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "engine/system/AsideCopies.h"
#include "engine/system/SaveFolder.h"

namespace qingya::CappedFile {
namespace {

/// Closes the file when it goes.
class Descriptor {
 public:
  explicit Descriptor(int opened) : descriptor(opened) {}
  ~Descriptor() {
    if (descriptor != -1) close(descriptor);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return descriptor; }

 private:
  int descriptor;
};

/// What is in the file's place when it is not a file of its own, in the player's words. A second name makes
/// a file another's too: one hard-linked from elsewhere would be appended to and cut.
std::optional<std::string_view> Stranger(const SaveFolder& folder, std::string_view name,
                                         const struct stat& status) {
  if (S_ISREG(status.st_mode)) return status.st_nlink <= 1 ? std::nullopt : std::optional("硬链接");
  return AsideCopies::Describe(folder.TypeOf(name));
}

/// Opens the file to append to; -1 when it cannot be, or when something else is in its place.
int OpenOwn(const SaveFolder& folder, std::string_view name, std::optional<std::string_view>& stranger) {
  struct stat status {};
  std::error_code ignored;
  const int file = folder.Open(name, O_RDWR | O_APPEND | O_CREAT, status, ignored);
  if (file == -1) {
    // A file of its own that cannot be opened (no permission, no folder) is left as it is.
    if (folder.Stat(name, status)) stranger = Stranger(folder, name, status);
    return -1;
  }
  stranger = Stranger(folder, name, status);
  if (!stranger) return file;
  close(file);
  return -1;
}

/// Opens the file, moving aside first what is in its place and is not a file of its own; `note` then says so.
int OpenMovingAside(const SaveFolder& folder, std::string_view name, std::string& note) {
  std::optional<std::string_view> stranger;
  const int file = OpenOwn(folder, name, stranger);
  if (file != -1 || !stranger) return file;
  std::error_code error;
  const std::optional<std::string> copy = AsideCopies::MoveAside(folder, name, name, error);
  if (!copy) return -1;
  note = AsideCopies::NoteOfSetAside(folder.PathOf(name), *stranger, folder.PathOf(*copy));
  std::optional<std::string_view> again;
  return OpenOwn(folder, name, again);
}

/// Writes what it can; a write cut short by a signal goes on.
std::size_t WriteAll(int file, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(file, text.data() + done, text.size() - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
    } else if (wrote == 0 || errno != EINTR) {
      break;
    }
  }
  return done;
}

/// Keeps the newer half of the file, from the start of a line, reading no more than that half.
void DropOlderHalf(int file, std::size_t size, std::size_t capBytes) {
  const std::size_t kept = std::min(size, capBytes / 2);
  // One byte more, so that a line that starts exactly at the cut is seen whole.
  const std::size_t from = size - kept - (kept < size ? 1 : 0);
  std::string tail(size - from, '\0');
  std::size_t got = 0;
  while (got < tail.size()) {
    const ssize_t read = pread(file, tail.data() + got, tail.size() - got, static_cast<off_t>(from + got));
    if (read > 0) {
      got += static_cast<std::size_t>(read);
    } else if (read == 0 || errno != EINTR) {
      return;
    }
  }
  const std::size_t lineEnd = tail.find('\n');
  tail.erase(0, lineEnd == std::string::npos ? tail.size() : lineEnd + 1);
  // Without appending, so that the newer half goes to the start.
  if (fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_APPEND) == -1) return;
  if (lseek(file, 0, SEEK_SET) != 0 || WriteAll(file, tail) != tail.size()) return;
  (void)ftruncate(file, static_cast<off_t>(tail.size()));
}

/// Whether the file ends in the middle of a line: one that a kill or an earlier version of the game cut
/// short.
bool EndsInALine(int file, std::size_t size) {
  char last = '\n';
  return size > 0 && pread(file, &last, 1, static_cast<off_t>(size - 1)) == 1 && last != '\n';
}

/// Appends the whole lines of `lines` that the disk takes, after a line break when the file ends in a line.
/// Past `capBytes` the file keeps its newer half, from the start of a line; only that part is read. Gives how
/// many bytes of `lines` are done with: those in the file, fewer than all when the disk is full and none when
/// it cannot be written, and the rest of a line that stays cut.
std::size_t AppendWholeLines(int file, std::string_view lines, std::size_t capBytes) {
  struct stat status {};
  if (fstat(file, &status) != 0) return 0;
  std::size_t size = static_cast<std::size_t>(status.st_size);
  if (EndsInALine(file, size)) {
    // Not glued to that line: without the break nothing is written.
    if (WriteAll(file, "\n") != 1) return 0;
    ++size;
  }
  std::size_t written = WriteAll(file, lines);
  if (written < lines.size()) {
    // A line cut short by a full disk goes, and waits whole.
    const std::size_t lastBreak = written == 0 ? std::string_view::npos : lines.rfind('\n', written - 1);
    const std::size_t whole = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    if (ftruncate(file, static_cast<off_t>(size + whole)) == 0) {
      written = whole;
    } else {
      // It stays cut, and its rest goes: the next write breaks the line, and nothing is glued to it.
      const std::size_t lineEnd = lines.find('\n', written);
      return lineEnd == std::string_view::npos ? lines.size() : lineEnd + 1;
    }
  }
  size += written;
  if (size > capBytes) DropOlderHalf(file, size, capBytes);
  return written;
}

/// Drops the older lines of `lines` past `mostBytes`, from the start of a line.
void KeepNewerLines(std::string& lines, std::size_t mostBytes) {
  if (lines.size() <= mostBytes) return;
  const std::size_t start = lines.find('\n', lines.size() - mostBytes - 1);
  lines.erase(0, start == std::string::npos ? std::string::npos : start + 1);
}

}  // namespace

void Backlog::Write(std::string_view name, std::string_view lines, std::size_t capBytes,
                    const FirstLine& firstLine) {
  unwritten += lines;
  KeepNewerLines(unwritten, capBytes / 4);
  // Only into the save folder that this run holds; while it holds none, the lines wait.
  const SaveFolder* const folder = SaveFolder::Held();
  if (!folder) return;
  std::string note;
  const Descriptor file(OpenMovingAside(*folder, name, note));
  // The new file's first line, which waits for a disk that is full as the lines do, but apart from them.
  if (!note.empty() && firstLine) {
    const std::string line = firstLine(note);
    // Only a file set aside again and again while the disk stays full makes them many: past a quarter of the
    // cap, only the newest is kept.
    notes = notes.size() + line.size() > capBytes / 4 ? line : notes + line;
  }
  if (file.Get() == -1) return;
  // Only what did not reach the file waits: a write cut short by a full disk repeats no line.
  const std::size_t done = AppendWholeLines(file.Get(), notes + unwritten, capBytes);
  const std::size_t notesDone = std::min(done, notes.size());
  notes.erase(0, notesDone);
  unwritten.erase(0, done - notesDone);
}

}  // namespace qingya::CappedFile
