/*
 * Splits the text of an asset into records of cells with libcsv. ReadCsv feeds it line by line,
 * and the parser calls back EndCell and EndRecord, which gather cells in current and move each
 * finished record to records. A quote error is reported at the line where the unfinished record
 * began.
 */
#include "data/tables/Csv.h"

#include <csv.h>

#include <algorithm>

#include "engine/assets/Assets.h"

namespace qingya {
namespace {

/// Spreadsheets put this in front of what they save as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Feeds the parser one line at a time, which is how each record learns where it starts.
class CsvReader {
 public:
  // CSV_REPALL_NL reports blank lines as records too, so that current.line moves past them;
  // EndRecord drops them again.
  CsvReader() { csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL); }
  CsvReader(const CsvReader&) = delete;
  ~CsvReader() { csv_free(&parser); }

  bool Feed(std::string_view text) {
    ++line;
    return csv_parse(&parser, text.data(), text.size(), EndCell, EndRecord, this) == text.size();
  }
  // Also delivers a last record that has no line end.
  bool Finish() { return csv_fini(&parser, EndCell, EndRecord, this) == 0; }

  std::vector<CsvRecord> records;
  CsvRecord current{1};

 private:
  static void EndCell(void* text, std::size_t size, void* self) {
    static_cast<CsvReader*>(self)->current.cells.emplace_back(
        std::string_view(static_cast<const char*>(text), size));
  }

  static void EndRecord(int /*terminator*/, void* self) {
    auto& reader = *static_cast<CsvReader*>(self);
    CsvRecord record = std::exchange(reader.current, {reader.line + 1});
    if (!std::ranges::all_of(record.cells, &std::string::empty)) reader.records.push_back(std::move(record));
  }

  csv_parser parser;
  int line = 0;
};

}  // namespace

std::vector<CsvRecord> ReadCsv(const AssetFile& file) {
  std::string_view rest = file.content;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  CsvReader reader;
  while (!rest.empty()) {
    // For "ab\ncd" this gives 3, then 2, as find returns npos without a newline and the minimum
    // falls back to the whole rest.
    const std::size_t length = std::min(rest.find('\n'), rest.size() - 1) + 1;
    if (!reader.Feed(rest.substr(0, length)))
      throw AssetError(file.path, reader.current.line, "a stray quote");
    rest.remove_prefix(length);
  }
  if (!reader.Finish()) throw AssetError(file.path, reader.current.line, "a quote is never closed");
  return std::move(reader.records);
}

}  // namespace qingya
