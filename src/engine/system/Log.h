#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

/// The developer log. `Info` notes what happened; `Notice` is for the player too, and reaches the terminal
/// even when the log is off; `Error` is a fault in code or content, and fails a test.
namespace qingya::Log {

enum class Level { Info, Notice, Error };
using Listener = std::function<void(Level, const std::string&)>;

void Write(Level level, const std::string& line);

/// Whether lines other than notices go to stderr. The listener hears them either way.
void SetEnabled(bool isEnabled);
void SetListener(Listener listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Notice(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Notice, fmt::format(format, std::forward<Args>(args)...));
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
