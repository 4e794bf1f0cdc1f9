#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// A text file that only grows at its end and keeps its newer part, such as a log in the save folder that the
/// run holds, and only there: a run that holds none writes nothing. That folder is the player's, and other
/// programs write there too: the file is opened without following a link, and only a regular file with no
/// other name is written. Anything else in its place (a link, a hard link to a file elsewhere, a folder, a
/// pipe) is moved aside whole as `<file>.<n>.bad`, and a new file begins with a line that says so.
namespace qingya::CappedFile {

/// The first line of a new file that takes the place of one set aside, in the file's own form, given what
/// was set aside and where it went. It ends in a line break.
using FirstLine = std::function<std::string(const std::string& note)>;

/// The lines on their way to one capped file. A line goes in whole or not at all: what the disk does not
/// take (it is full) waits in memory for the next write, whole lines of the newer quarter of the cap at most,
/// and none is written twice; what still waits when the run ends is lost. A file found ending in the middle
/// of a line (a kill, an earlier version of the game) gets a line break before the first new line. Past
/// `capBytes` the file keeps its newer half, from the start of a line, and only that part is read; a file
/// that cannot be written at all keeps the lines waiting. The first line of a file that took the place of
/// one set aside waits apart, ahead of them, and is never dropped to make room for them: without it nothing
/// would say why the copy is there.
class Backlog {
 public:
  /// Writes `lines`, whole lines, after whatever still waits to the file `name` of the save folder that the
  /// run holds, making the file when it is missing. While the run holds no folder they wait.
  void Write(std::string_view name, std::string_view lines, std::size_t capBytes, const FirstLine& firstLine);

 private:
  /// The first lines of files set aside, not yet written; each file set aside while they wait adds its own.
  std::string notes;
  std::string unwritten;
};

}  // namespace qingya::CappedFile
