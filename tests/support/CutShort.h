#pragma once

#include <string>

namespace qingya {

enum class Transfer { Read, Write };

/// Makes the next `fread` or `fwrite` on a file whose name ends in `suffix` move half of its bytes and give
/// no cause, as a file that is cut short while it is read does: `errno` keeps what an earlier call left
/// there. The test program is linked with both calls wrapped; every other call goes through untouched.
void CutShortTheNext(Transfer transfer, std::string suffix);

}  // namespace qingya
