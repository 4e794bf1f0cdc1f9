#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The developer log. `Info` notes what happened; `Notice` is for the player too, and reaches the terminal
/// even when the log is off; `Warning` is damage from outside that play gets round (an edited save, a full
/// disk); `Error` is a fault in code, content or a save, and fails a test.
namespace qingya::Log {

enum class Level { Info, Notice, Warning, Error };
using Listener = std::function<void(Level, const std::string&)>;

void Write(Level level, const std::string& line);

/// The log belongs to the game thread. Work that another thread does for it logs through one of these:
/// while it lives, what that thread writes is kept in it, for the game thread to write with `Pass`.
class Keeper {
 public:
  Keeper();
  ~Keeper();
  Keeper(const Keeper&) = delete;
  Keeper& operator=(const Keeper&) = delete;

  struct Line {
    Level level;
    std::string text;
  };
  /// Takes what was kept; the game thread writes it with `Write` in the same order.
  std::vector<Line> Take() { return std::exchange(lines, {}); }

 private:
  friend void Write(Level level, const std::string& line);

  std::vector<Line> lines;
  Keeper* outer;
};

/// Whether lines other than notices go to stderr. The listener hears them either way.
void SetEnabled(bool isEnabled);
void SetListener(Listener listener);

/// Appends notices, warnings and errors, with the time, to the file of this name in the save folder that the
/// run holds, for a player to send; while the run holds none they wait. Past `capBytes` the older half is
/// dropped. An empty name stops it. A link, a hard link, a folder or anything else but a regular file of its
/// own in the file's place is set aside whole as `<name>.<n>.bad`, and the new file's first line says so; a
/// file of its own that cannot be written is left as it is, and the lines wait. See `CappedFile`.
void SetFile(std::string name, std::size_t capBytes = std::size_t{256} * 1024);

/// `text` with each backslash and control character (a line break, a carriage return, a NUL, an escape)
/// written as `\\` or `\xNN`, byte by byte, so that a text from outside the game (a file of the player's
/// folder) stays one line of the log and shows on a terminal only as what it is.
std::string Escaped(std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Notice(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Notice, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `step`; an exception is logged after `prefix` and goes no further.
template <class F>
void Guard(const char* prefix, F&& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    Error("{}{}", prefix, failure.what());
  }
}

}  // namespace qingya::Log
