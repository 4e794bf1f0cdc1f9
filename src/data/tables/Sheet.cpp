/*
 * Turns the CSV text of a design sheet into typed rows and indexes them by key. The header decides
 * which field each cell position fills; then, for each record, the schema makes a row and lists
 * its fields in a binder, through which the cells are parsed into the row. Rows live on the heap
 * under `storage`, while the ordered list and both key maps only point at them. The first bad cell
 * or repeated key ends the load with an exception.
 */
#include "data/tables/Sheet.h"

#include <algorithm>

#include "data/tables/Csv.h"
#include "engine/assets/Assets.h"
#include "framework/DictionaryExtension.h"
#include "framework/StringExtension.h"

namespace qingya {
namespace {

constexpr char kArraySeparator = ';';

template <class T>
bool Store(std::optional<T> parsed, T& field) {
  // A failed parse leaves the field as it was.
  if (parsed) field = *parsed;
  return parsed.has_value();
}

// Each of these is false when the text is not of the field's type.
bool Parse(const std::string& text, int& field) { return Store(StringExtension::ParseInt(text), field); }
bool Parse(const std::string& text, float& field) { return Store(StringExtension::ParseFloat(text), field); }

bool Parse(const std::string& text, bool& field) {
  field = text == "1" || text == "true" || text == "TRUE";
  return field || text == "0" || text == "false" || text == "FALSE";
}

bool Parse(const std::string& text, std::string& field) {
  field = text;
  return true;
}

// Appends, so the field must start out empty. It stops at the first bad entry: "3;x;5" for whole
// numbers leaves 3 and 0 behind and gives false.
template <class T>
bool Parse(const std::string& text, std::vector<T>& field) {
  return std::ranges::all_of(StringExtension::Split(text, kArraySeparator),
                             [&](const std::string& entry) { return Parse(entry, field.emplace_back()); });
}

// In the order of `RowField`.
constexpr const char* kTypeNames[] = {"a whole number",          "a number",       "true or false", "a text",
                                      "a list of whole numbers", "a list of texts"};

// The size of `names` when the name is absent, which MatchHeader takes for an unknown column.
std::size_t IndexOf(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) - names.begin();
}

/// For each cell of the header, the field that it names.
std::vector<std::size_t> MatchHeader(const CsvRecord& header, const std::vector<std::string>& columns,
                                     const AssetFile& file) {
  // A header Level, ID over the columns ID, Name, Level gives 2, 0; Name then keeps its default in
  // each row.
  std::vector<std::size_t> fields;
  for (const std::string& name : header.cells) {
    const std::size_t field = IndexOf(columns, name);
    if (field == columns.size())
      throw AssetError(file.path, header.line, fmt::format("unknown column \"{}\"", name));
    if (std::ranges::count(fields, field) > 0)
      throw AssetError(file.path, header.line, fmt::format("the column {} occurs twice", name));
    fields.push_back(field);
  }
  return fields;
}

}  // namespace

Sheet::Sheet(const SheetSchema& schema, const AssetFile& file) {
  const std::vector<CsvRecord> records = ReadCsv(file);
  if (records.empty()) return;
  const std::vector<std::string> columns = schema.ColumnNames();
  const std::vector<std::size_t> fieldOfCell = MatchHeader(records.front(), columns, file);
  const std::size_t keyField = IndexOf(columns, schema.KeyColumn());
  // `keyField` counts in schema order, `keyCell` in file order; the latter serves only the error
  // text.
  const std::size_t keyCell = IndexOf(records.front().cells, columns[keyField]);

  for (const CsvRecord& record : std::span(records).subspan(1)) {
    const auto& [line, cells] = record;
    // A shorter record is fine: the fields of its missing cells keep their defaults, as do those
    // of empty cells.
    if (cells.size() > fieldOfCell.size()) throw AssetError(file.path, line, "more cells than columns");
    // The record and not its bindings, which a lambda can capture only as copies of names.
    const auto fault = [&](std::size_t field, std::size_t cell, std::string_view problem) {
      const std::string value = cell < record.cells.size() ? record.cells[cell] : "";
      return AssetError(file.path, record.line, fmt::format("{} \"{}\" {}", columns[field], value, problem));
    };

    ColumnBinder binder;
    std::unique_ptr<TableRow> row = schema.makeRow(binder);
    row->sourceLine = line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const RowField& field = binder.fields[fieldOfCell[i]];
      if (cells[i].empty() || std::visit([&](auto* value) { return Parse(cells[i], *value); }, field))
        continue;
      throw fault(fieldOfCell[i], i, fmt::format("is not {}", kTypeNames[field.index()]));
    }
    // The key is read back from the row, so this must follow the parsing of its cells.
    if (!AddKey(binder.fields[keyField], *row))
      throw fault(keyField, keyCell, "is the key of an earlier row");
    // Taken before the move, which leaves `row` null.
    rows.push_back(row.get());
    storage.push_back(std::move(row));
  }
}

const TableRow* Sheet::Find(int key) const { return DictionaryExtension::TryGet(byNumber, key); }
const TableRow* Sheet::Find(std::string_view key) const { return DictionaryExtension::TryGet(byText, key); }

bool Sheet::AddKey(const RowField& key, const TableRow& row) {
  if (std::holds_alternative<int*>(key)) return byNumber.emplace(*std::get<int*>(key), &row).second;
  return byText.emplace(*std::get<std::string*>(key), &row).second;
}

}  // namespace qingya
