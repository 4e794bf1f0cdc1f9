/*
 * Checks the shipped sheets as files and as texts, whatever their subject: that they are present,
 * evenly filled, and free of broken escapes, tags and slots. Some tests go through the schemas and
 * read cells, others go through the asset keys and read raw files, which also gives them a line
 * number to report. Where engine code does the parsing, a test calls it and then takes the error
 * it left with TakeError, so each call must be followed by its own check.
 */
#include "content/ContentSheets.h"
#include "data/tables/SheetSchema.h"
#include "data/tables/StaticData.h"
#include "engine/system/Utf8.h"
#include "engine/text/Font.h"
#include "framework/StringExtension.h"
#include "support/FixtureTables.h"

namespace qingya::content {
namespace {

using ContentFiles = EngineTest;

// It is no control character, so the font test has to pass over it by name.
constexpr char32_t kByteOrderMark = 0xfeff;

/// Calls `check` with every filled cell of every sheet.
void ForEveryCell(const std::function<void(const Cell&)>& check) {
  for (const SheetSchema& schema : SheetSchema::All()) {
    // Columns are selected by a list of names parted by spaces, so the schema's names are joined
    // into one.
    const std::string columns = fmt::to_string(fmt::join(schema.ColumnNames(), " "));
    for (const Cell& cell : Rows(schema.name)[columns].Filled()) check(cell);
  }
}

// Open tags are kept on a stack, so tags must close in reverse order: "<b><color=...></b>" is
// refused. Tags other than color and b are ignored when they open, but a closing tag must match
// the last one open.
bool AreTagsSound(std::string_view text) {
  std::vector<std::string_view> open;
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    // Without a '>' the length becomes a huge number, and substr then takes the rest of the text.
    const std::string_view tag = text.substr(at + 1, text.find('>', at) - at - 1);
    if (tag.starts_with("color") || tag == "b") {
      if (tag != "b" && !(tag.starts_with("color=") && Color::Parse(tag.substr(tag.find('=') + 1))))
        return false;
      // Only the name before '=' is kept, since that is what the closing tag repeats.
      open.push_back(tag.substr(0, tag.find('=')));
    } else if (tag.starts_with('/')) {
      // The stack is tested for being empty first, because back() on an empty vector is undefined.
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
    }
  }
  return open.empty();
}

// The loader reports unknown columns, cells of the wrong type and keys that occur twice.
TEST_F(ContentFiles, EverySheetIsShippedAndLoads) {
  for (const SheetSchema& schema : SheetSchema::All()) {
    EXPECT_TRUE(Assets::Instance().Has(AssetKind::Table, schema.name)) << schema.name << ".csv is missing";
    Rows(schema.name)[schema.KeyColumn()].ExpectFilled();
  }
  FixtureTables::UseShipped();
  StaticData::Load();
}

// The loader takes a short line, but in a shipped sheet it means that cells have slipped to the left.
TEST_F(ContentFiles, EveryLineHasAsManyCellsAsItsHeader) {
  // Goes by the tables found among the assets, not by the schemas.
  for (const std::string& sheet : Assets::Instance().Keys(AssetKind::Table)) {
    const AssetFile file = Assets::Instance().Read(AssetKind::Table, sheet).value();
    const std::vector<CsvRecord> records = ReadCsv(file);
    for (const CsvRecord& record : records) {
      // The first record is the header and is compared with itself, too. An empty file has no
      // records, so front() is not reached.
      if (record.cells.size() == records.front().cells.size()) continue;
      // Reports the failure at the line of the sheet, so that it leads straight to the row to
      // mend.
      ADD_FAILURE_AT(file.path.c_str(), record.line)
          << record.cells.size() << " cells under " << records.front().cells.size() << " columns";
    }
  }
}

// Other tests leave out 0 before they look up keys, for example those of NPC and experience. A row
// with the key 0 could not be told from no row.
TEST_F(ContentFiles, NoKeyIsTheZeroThatMeansNone) {
  Rows("roleImage face_2 role_skill task experience NPC LevelInfo gift")["ID"].ExpectPositive();
}

TEST_F(ContentFiles, TextsUseOnlyKnownEscapesAndWholeTags) {
  ForEveryCell([this](const Cell& cell) {
    // The unescaped text is not needed; the call is made for the error it reports.
    StringExtension::ToUnescape(cell.text);
    cell.Expect(!TakeError("unknown escape"), "has an unknown escape");
    cell.Expect(AreTagsSound(cell.text), "has a broken or unclosed tag");
  });
}

TEST_F(ContentFiles, TheFontHasEveryCharacterOfTheSheetsAndLayouts) {
  for (const AssetKind kind : {AssetKind::Table, AssetKind::Layout}) {
    for (const std::string& key : Assets::Instance().Keys(kind)) {
      const AssetFile file = Assets::Instance().Read(kind, key).value();
      // TakeFirst shortens the rest by one character, which is what moves the loop on.
      for (std::string_view rest = file.content; !rest.empty();) {
        const char32_t character = Utf8::TakeFirst(rest);
        if (character < ' ' || character == kByteOrderMark || Font::Instance().Has(character)) continue;
        ADD_FAILURE_AT(file.path.c_str(), file.LineAt(file.content.size() - rest.size()))
            << "the font lacks " << Utf8::Encode({&character, 1});
      }
    }
  }
}

TEST_F(ContentFiles, EverySlotOfAFormatTextHasAValue) {
  const struct {
    const char* sheets;
    const char* text;
    // The columns whose cells fill the slots, in that order.
    std::string values;
  } formats[] = {{"face_2", "EffectDes", "Param2"},
                 {"element", "Des", "Practice"},
                 {"fate", "Des2", Numbered("Param", 0, 3)},
                 {"m_fate", "Des1", Numbered("Param", 0, 2)},
                 {"prop", "Des", Numbered("EffectParam", 1, 3)},
                 {"skill skill_mj", "Des1", Numbered("Param", 1, 4)},
                 {"role_skill", "Des", Numbered("Param", 1, 4)},
                 {"prop_mj", "Des", Numbered("EffectParam", 1, 2)},
                 {"fate_mj", "Des1", Numbered("Param", 0, 3)},
                 {"m_achieve", "Des", Numbered("Param", 0, 2)},
                 {"task", "Des", "Param0"}};
  // An empty value is passed on as a bell character. If that turns up in the filled text, a slot
  // has used an empty cell; an empty cell that no slot uses does no harm.
  const std::string blank = "\a";
  for (const auto& format : formats) {
    for (const Row& row : Rows(format.sheets)) {
      std::vector<std::string> values;
      for (const Cell& value : row[format.values]) values.push_back(value.text.empty() ? blank : value.text);
      const Cell text = row.At(format.text);
      const std::string shown = StringExtension::FillSlots(text.text, values);
      // There are two ways to fail: a slot for which there is no value makes FillSlots report an
      // error, and a slot on an empty cell leaves the bell in the text. TakeError stands first so
      // that it runs in either case.
      text.Expect(!TakeError("has no value") && shown.find(blank) == std::string::npos,
                  "has a slot without a value");
    }
  }
  Rows(kStorySheets + " dujie enter_mj")["Des"].Expect(
      [](const Cell& text) { return text.text.find('{') == std::string::npos; },
      "has a slot that nothing fills");
}

}  // namespace
}  // namespace qingya::content
