#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/system/SaveFolder.h"

/// The copies `<file>.<n>.bad` of what was found damaged, or not a file at all, in the place of one of the
/// game's files in the data folder. Nothing is ever deleted in its place: it is moved aside whole under a
/// number of its own, so that a player can still take back what was there.
namespace qingya::AsideCopies {

/// How many copies of one file are kept; beyond that the oldest goes.
inline constexpr int kKept = 5;

/// Moves what is at `source` to the next copy of `file` in `folder`, and drops the oldest copies past
/// `kKept`. A link or a folder is moved itself; nothing is followed, and a folder that is not empty is never
/// dropped. No copy ever takes a name that something has: the next number is taken instead. In a folder that
/// cannot be listed the numbers are tried from the first, and no copy is dropped, since the oldest cannot be
/// told. Gives the copy's name, or nothing with `error` set when it could not be moved.
std::optional<std::string> MoveAside(const SaveFolder& folder, std::string_view file, std::string_view source,
                                     std::error_code& error);

/// What is in a file's place and is not a file, in the player's words: a folder, a link, or anything else.
std::string_view Describe(std::filesystem::file_type type);

/// The log's words for a place whose `what` was moved aside to `copy`.
std::string NoteOfSetAside(const std::filesystem::path& place, std::string_view what,
                           const std::filesystem::path& copy);

}  // namespace qingya::AsideCopies
