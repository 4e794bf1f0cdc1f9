#pragma once

namespace qingya {

/// Makes every `renameat2` that is given flags fail with `cause` until it is called again with 0, as a
/// kernel without the call, a filter of the system calls or a filesystem that takes no such flag does. The
/// test program is linked with the call wrapped; a rename without flags goes through untouched.
void RefuseRenamesWithFlags(int cause);

}  // namespace qingya
