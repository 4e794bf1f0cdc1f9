#pragma once

#include <string>

/// Gives a test its design sheets at once, without a frame of loading. They last for one run, so after
/// `RestartEngine` a test sets them up again.
namespace qingya::FixtureTables {

/// Makes every sheet one without rows.
void StartEmpty();

/// Takes every sheet from the game's own files, except those that have been installed.
void UseShipped();

/// Replaces one sheet: `Install("equip", "ID,Name\n1,剑")`. Columns and trailing cells may be left out. The
/// other sheets stay as they are, or are empty when this is the first call. It also holds against a later
/// `StaticData::InitInfo`.
void Install(const std::string& sheet, const std::string& csv);

}  // namespace qingya::FixtureTables
