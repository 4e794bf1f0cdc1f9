#include "support/RefusedRename.h"

#include <cerrno>
#include <cstdio>

#include <atomic>

// The linker's names for the wrapped call and the real one.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags);
int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace qingya {
namespace {

std::atomic<int> refusal = 0;

}  // namespace

void RefuseRenamesWithFlags(int cause) { refusal = cause; }

}  // namespace qingya

// NOLINTBEGIN(bugprone-reserved-identifier)
int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
  const int cause = qingya::refusal;
  if (flags == 0 || cause == 0) return __real_renameat2(fromFolder, from, toFolder, to, flags);
  errno = cause;
  return -1;
}
// NOLINTEND(bugprone-reserved-identifier)
