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
/// What this thread writes goes to it, when there is one.
thread_local Keeper* keeper = nullptr;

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

/// How many bytes of a control character begin at `at`: none, one for ASCII's, or two for those of the block
/// after it (U+0080 to U+009F), which some terminals obey too.
std::size_t ControlBytesAt(std::string_view text, std::size_t at) {
  constexpr unsigned char kDelete = 0x7f;
  constexpr unsigned char kSecondBlockLead = 0xc2;
  constexpr unsigned char kSecondBlockFirst = 0x80;
  constexpr unsigned char kSecondBlockLast = 0x9f;
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < ' ' || byte == kDelete) return 1;
  if (byte != kSecondBlockLead || at + 1 == text.size()) return 0;
  const auto next = static_cast<unsigned char>(text[at + 1]);
  return next >= kSecondBlockFirst && next <= kSecondBlockLast ? 2 : 0;
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t control = ControlBytesAt(text, at);
    if (control == 0) {
      if (text[at] == '\\') escaped += '\\';
      escaped += text[at++];
      continue;
    }
    for (const std::size_t end = at + control; at < end; ++at)
      escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[at]));
  }
  return escaped;
}

Keeper::Keeper() : outer(std::exchange(keeper, this)) {}

Keeper::~Keeper() { keeper = outer; }

void Write(Level level, const std::string& line) {
  if (keeper) return keeper->lines.push_back({level, line});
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
