#include "engine/system/CappedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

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

}  // namespace

std::size_t Append(const std::string& path, std::string_view text, std::size_t capBytes) {
  // Not blocking, so that a pipe in the file's place cannot stall the game: it is refused below.
  const Descriptor file(
      open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644));
  struct stat status {};
  if (file.Get() == -1 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  const std::size_t written = WriteAll(file.Get(), text);
  const auto size = static_cast<std::size_t>(status.st_size) + written;
  if (size > capBytes) DropOlderHalf(file.Get(), size, capBytes);
  return written;
}

}  // namespace qingya::CappedFile
