#pragma once

namespace qingya {

/// Begins a life as character creation would, with the first portrait, nature and roots of the sheets and
/// whatever fates and talents the records hold. It opens no screen; the sheets must be there already.
void StartLife(int level = 1, int age = 0);

}  // namespace qingya
