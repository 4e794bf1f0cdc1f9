#pragma once

#include <string>

namespace qingya {

/// Writes `<PanelClass>.png` for every panel into `folder`. False when one is missing or an error was logged.
bool TakeShots(const std::string& folder);

}  // namespace qingya
