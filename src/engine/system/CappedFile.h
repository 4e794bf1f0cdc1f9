#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A text file that only grows at its end and keeps its newer part, such as a log in the data folder. That
/// folder is the player's, and other programs write there too: the file is opened without following a link,
/// and anything but a regular file is left alone.
namespace qingya::CappedFile {

/// Appends `text`, making the file when it is missing. Past `capBytes` the file keeps its newer half, from
/// the start of a line; only that part is read. Gives how many bytes of `text` reached the file: fewer than
/// all when the disk is full, none when the file cannot be written or is not a regular file.
std::size_t Append(const std::string& path, std::string_view text, std::size_t capBytes);

}  // namespace qingya::CappedFile
