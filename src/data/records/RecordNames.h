#pragma once

#include <span>
#include <string_view>

namespace qingya {

/// A record that has a file of its own, and what the player would lose with it, in the game's words.
struct RecordName {
  std::string_view name;
  std::string_view lost;
};

/// Every record of the game. Only these names are ever files of the save folder: a name read from the disk
/// is one of them, or nothing of the game's.
std::span<const RecordName> RecordNames();

/// Whether the name is a record's, as in `<name>.dat`.
bool IsRecordName(std::string_view name);

/// What the player loses with the record, for telling of a reset.
std::string_view LostWith(std::string_view name);

}  // namespace qingya
