#pragma once

#include <span>
#include <string>

/// The cheats of the developer panel. Input that is no number, or names no row, is logged and ignored.
namespace qingya::DeveloperCommands {

/// What was typed into a command's row; empty where the row has no such input.
struct Arguments {
  std::string first;
  std::string second;
};

using Command = void (*)(const Arguments&);

/// In the order of the panel's rows.
std::span<const Command> All();

}  // namespace qingya::DeveloperCommands
