#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// The copies `<file>.<n>.bad` of what was found damaged, or not a file at all, in the place of one of the
/// game's files in the data folder. Nothing is ever deleted in its place: it is moved aside whole under a
/// number of its own, so that a player can still take back what was there.
namespace qingya::AsideCopies {

/// How many copies of one file are kept; beyond that the oldest goes.
inline constexpr int kKept = 5;

/// Moves what is at `source` to the next copy of `file` in `folder`, and drops the oldest copies past
/// `kKept`. A link or a folder is moved itself; nothing is followed, and a folder that is not empty is never
/// dropped. Gives the copy, or nothing with `error` set when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& folder, std::string_view file,
                                               const std::filesystem::path& source, std::error_code& error);

/// What is in a file's place and is not a file, in the player's words: a folder, a link, or anything else.
std::string_view Describe(std::filesystem::file_type type);

/// The log's words for a place whose `what` was moved aside to `copy`.
std::string NoteOfSetAside(const std::filesystem::path& place, std::string_view what,
                           const std::filesystem::path& copy);

}  // namespace qingya::AsideCopies
