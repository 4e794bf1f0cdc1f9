#include "engine/system/Log.h"

#include <fmt/chrono.h>

#include <cstdio>
#include <ctime>

#include "engine/system/CappedFile.h"

namespace qingya::Log {
namespace {

// Not run-local: the log has to hear a run's shutdown too.
bool isPrinting = false;
Listener currentListener;

struct LogFile {
  /// The file's name in the save folder that the run holds.
  std::string name;
  std::size_t capBytes = 0;
  /// A line said again and again (a save that keeps failing) is written once, so that it cannot push out
  /// what came before it.
  std::string lastLine;
  /// Lines that could not be written (a full disk), kept for the next write that can be made, so that the
  /// log still says what went wrong before saving recovered.
  CappedFile::Backlog unwritten;
};
LogFile logFile;

const char* PrefixOf(Level level) {
  switch (level) {
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    default: return "";
  }
}

std::string TimedLine(Level level, std::string_view line) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:%Y-%m-%d %H:%M:%S} {}{}\n", local, PrefixOf(level), line);
}

void AppendToFile(Level level, const std::string& line) {
  if (logFile.name.empty() || level == Level::Info || line == logFile.lastLine) return;
  logFile.lastLine = line;
  logFile.unwritten.Write(logFile.name, TimedLine(level, line), logFile.capBytes,
                          [](const std::string& note) { return TimedLine(Level::Warning, note); });
}

}  // namespace

void Write(Level level, const std::string& line) {
  if (level == Level::Notice)
    std::fprintf(stderr, "qingya: %s\n", line.c_str());
  else if (isPrinting)
    std::fprintf(stderr, "%s%s\n", PrefixOf(level), line.c_str());
  AppendToFile(level, line);
  if (currentListener) currentListener(level, line);
}

void SetEnabled(bool isEnabled) { isPrinting = isEnabled; }

void SetListener(Listener listener) { currentListener = std::move(listener); }

void SetFile(std::string name, std::size_t capBytes) { logFile = {std::move(name), capBytes, {}, {}}; }

}  // namespace qingya::Log
