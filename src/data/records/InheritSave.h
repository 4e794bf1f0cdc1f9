#pragma once

namespace qingya {

/// Reads an existing save and writes it back in the current form: every record but the blind box and the prop
/// effects. Start-up has no need of it, because a record is brought up to date whenever it next changes.
void InheritSave();

}  // namespace qingya
