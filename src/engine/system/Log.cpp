#include "engine/system/Log.h"

#include <cstdio>

namespace qingya::Log {
namespace {

// Not run-local: the log has to hear a run's shutdown too.
bool isPrinting = false;
Listener currentListener;

}  // namespace

void Write(Level level, const std::string& line) {
  if (level == Level::Notice)
    std::fprintf(stderr, "qingya: %s\n", line.c_str());
  else if (isPrinting)
    std::fprintf(stderr, "%s%s\n", level == Level::Error ? "error: " : "", line.c_str());
  if (currentListener) currentListener(level, line);
}

void SetEnabled(bool isEnabled) { isPrinting = isEnabled; }

void SetListener(Listener listener) { currentListener = std::move(listener); }

}  // namespace qingya::Log
