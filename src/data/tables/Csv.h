#pragma once

#include <string>
#include <vector>

namespace qingya {

struct AssetFile;

struct CsvRecord {
  int line = 0;  ///< Where the record starts; a quoted cell may run over several lines.
  std::vector<std::string> cells;
};

/// The records of a file, without those that are blank. Throws `AssetError` at a misplaced quote.
std::vector<CsvRecord> ReadCsv(const AssetFile& file);

}  // namespace qingya
