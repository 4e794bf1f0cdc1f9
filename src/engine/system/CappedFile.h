#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// A text file that only grows at its end and keeps its newer part, such as a log in the data folder. That
/// folder is the player's, and other programs write there too: the file is opened without following a link,
/// and only a regular file with no other name is written. Anything else in its place (a link, a hard link to
/// a file elsewhere, a folder, a pipe) is moved aside whole as `<file>.<n>.bad`, and a new file begins with
/// a line that says so.
namespace qingya::CappedFile {

/// The first line of a new file that takes the place of one set aside, in the file's own form, given what
/// was set aside and where it went. It ends in a line break.
using FirstLine = std::function<std::string(const std::string& note)>;

/// Appends `text`, making the file when it is missing. Past `capBytes` the file keeps its newer half, from
/// the start of a line; only that part is read. Gives how many bytes of `text` reached the file: fewer than
/// all when the disk is full, none when the file cannot be written.
std::size_t Append(const std::string& path, std::string_view text, std::size_t capBytes,
                   const FirstLine& firstLine);

/// Drops the older lines of `lines`, text waiting to be written, past `mostBytes`, from the start of a line.
void KeepNewerLines(std::string& lines, std::size_t mostBytes);

}  // namespace qingya::CappedFile
