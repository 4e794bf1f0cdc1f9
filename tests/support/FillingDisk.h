#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace qingya {

/// Runs `whileFull` and then `onceThereIsRoom` in a child process, whose largest file (100 bytes) stands for
/// a disk that fills and then has room again. True when the child ended normally.
inline bool WriteThroughAFillingDisk(const std::function<void()>& whileFull,
                                     const std::function<void()>& onceThereIsRoom) {
  const pid_t writer = fork();
  if (writer == -1) return false;
  if (writer == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{100, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    whileFull();
    setrlimit(RLIMIT_FSIZE, &limit);
    onceThereIsRoom();
    _exit(0);
  }
  int status = 0;
  waitpid(writer, &status, 0);
  return WIFEXITED(status);
}

}  // namespace qingya
