#pragma once

#include <functional>
#include <string_view>

/// The file `<name>.dat` of a record, in the player's data folder.
namespace qingya::RecordFile {

bool Exists(std::string_view name);

/// Hands the file's text to `decode`; false when there is no file or it is unreadable (`decode` throws). An
/// unreadable file is logged and kept as `<name>.dat.bad`.
bool Read(std::string_view name, const std::function<void(std::string_view text)>& decode);

/// Replaces the file in one step, so that a power cut leaves either the old text or the new one. A failure is
/// logged and gives false.
bool Write(std::string_view name, std::string_view text);

}  // namespace qingya::RecordFile
