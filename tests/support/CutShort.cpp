#include "support/CutShort.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

// The linker's names for the wrapped calls and the real ones.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
std::size_t __real_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
std::size_t __real_fwrite(const void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
std::size_t __wrap_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
std::size_t __wrap_fwrite(const void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace qingya {
namespace {

struct Cut {
  std::mutex guard;
  std::optional<Transfer> transfer;
  std::string suffix;
};

/// Of the process, as the calls that it wraps are; assets are read on other threads too.
Cut& Armed() {
  static Cut cut;
  return cut;
}

/// Whether this transfer is the one to cut short, which it then disarms.
bool TakeCut(Transfer transfer, std::FILE* stream) {
  Cut& cut = Armed();
  const std::scoped_lock lock(cut.guard);
  if (cut.transfer != transfer) return false;
  std::error_code error;
  const auto file = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", fileno(stream)), error);
  if (error || !file.string().ends_with(cut.suffix)) return false;
  cut.transfer.reset();
  return true;
}

template <class Call>
std::size_t HalfWithoutACause(std::size_t count, const Call& call) {
  const int cause = errno;
  const std::size_t moved = call(count / 2);
  errno = cause;
  return moved;
}

}  // namespace

void CutShortTheNext(Transfer transfer, std::string suffix) {
  Cut& cut = Armed();
  const std::scoped_lock lock(cut.guard);
  cut.transfer = transfer;
  cut.suffix = std::move(suffix);
}

}  // namespace qingya

// NOLINTBEGIN(bugprone-reserved-identifier)
std::size_t __wrap_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* stream) {
  if (!qingya::TakeCut(qingya::Transfer::Read, stream)) return __real_fread(buffer, size, count, stream);
  return qingya::HalfWithoutACause(
      count, [&](std::size_t half) { return __real_fread(buffer, size, half, stream); });
}

std::size_t __wrap_fwrite(const void* buffer, std::size_t size, std::size_t count, std::FILE* stream) {
  if (!qingya::TakeCut(qingya::Transfer::Write, stream)) return __real_fwrite(buffer, size, count, stream);
  return qingya::HalfWithoutACause(
      count, [&](std::size_t half) { return __real_fwrite(buffer, size, half, stream); });
}
// NOLINTEND(bugprone-reserved-identifier)
