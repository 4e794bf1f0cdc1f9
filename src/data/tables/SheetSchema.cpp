/*
 * Keeps the fixed table of design sheets and answers questions about it. An entry pairs a sheet's
 * name with its row type and a function that makes such a row. Column names are not stored: they
 * come from making a throwaway row and reading what its binding reports, so the row classes alone
 * declare them.
 */
#include "data/tables/SheetSchema.h"

#include <algorithm>

#include "data/tables/BattleRows.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MetaRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StoryRows.h"
#include "framework/StringExtension.h"

namespace qingya {
namespace {

// The binder receives pointers to the fields of this row, good only while the row lives. Handing
// on the `unique_ptr` does not move the row itself.
template <class Row>
std::unique_ptr<TableRow> MakeRow(ColumnBinder& binder) {
  auto row = std::make_unique<Row>();
  row->BindColumns(binder);
  return row;
}

// `SHEET(equip)` gives "equip", the type of `equip_Info` and `MakeRow<equip_Info>`. The argument
// is only stringised or pasted, so even the keyword `friend` can be a name.
#define SHEET(name) \
  SheetSchema { #name, &typeid(name##_Info), MakeRow<name##_Info> }

constexpr SheetSchema kSheets[] = {
    // Story
    SHEET(main), SHEET(zx_1), SHEET(zx_2), SHEET(zx_3), SHEET(zx_4), SHEET(zx_5), SHEET(main_1),
    SHEET(main_2), SHEET(main_3), SHEET(main_4), SHEET(main_5), SHEET(main_6), SHEET(main_7), SHEET(main_8),
    SHEET(main_9), SHEET(random_1), SHEET(random_2), SHEET(random_3), SHEET(random_4), SHEET(random_5),
    SHEET(branch_1), SHEET(branch_2), SHEET(branch_3), SHEET(branch_4), SHEET(branch_5), SHEET(lover),
    SHEET(friend), SHEET(dujie), SHEET(enter_mj), SHEET(mijing), SHEET(mj_branch),
    // Growth
    SHEET(EXP), SHEET(LevelInfo), SHEET(role_attribute), SHEET(face_1), SHEET(face_2), SHEET(roleImage),
    SHEET(element), SHEET(element_Name), SHEET(fate), SHEET(m_fate), SHEET(luckInfo), SHEET(skin),
    SHEET(plot), SHEET(dujie2),
    // Items
    SHEET(equip), SHEET(EquipLevelInfo), SHEET(equip_affix_gj), SHEET(equip_affix_gj_mj),
    SHEET(equip_affix_kx), SHEET(equip_affix_fb), SHEET(equip_affix_gl), SHEET(equip_affix_gl_mj),
    SHEET(equip_affix_name), SHEET(prop), SHEET(skill), SHEET(role_skill), SHEET(box), SHEET(shop),
    SHEET(shopStyle), SHEET(dialogue), SHEET(m_goldfinger),
    // Battle
    SHEET(F_Level), SHEET(F_monster_s), SHEET(F_monster_y), SHEET(BattleMapBg), SHEET(win), SHEET(game_magic),
    SHEET(game_magic_m), SHEET(charName),
    // Realm
    SHEET(experience), SHEET(experience_dt), SHEET(F_Level_mj), SHEET(F_monster_y_mj), SHEET(win_mj),
    SHEET(box_mj), SHEET(shop_mj), SHEET(skill_mj), SHEET(prop_mj), SHEET(fate_mj), SHEET(faction_mj),
    SHEET(bless_mj), SHEET(buff_info_mj), SHEET(fateMarkBG),
    // Meta
    SHEET(NPC), SHEET(npcStyle), SHEET(m_achieve), SHEET(gift), SHEET(giftCode), SHEET(sign), SHEET(plot_jl),
    SHEET(task), SHEET(tutorial), SHEET(music), SHEET(death), SHEET(gameABVersions), SHEET(time)};

#undef SHEET

}  // namespace

std::span<const SheetSchema> SheetSchema::All() { return kSheets; }

const SheetSchema* SheetSchema::Named(std::string_view name) {
  const SheetSchema* found = std::ranges::find(kSheets, name, &SheetSchema::name);
  return found == std::end(kSheets) ? nullptr : found;
}

std::vector<std::string> SheetSchema::ColumnNames() const {
  ColumnBinder binder;
  // The row dies with this statement and leaves `binder.fields` dangling; `nameLists` stays good,
  // since it views string literals.
  makeRow(binder);
  std::vector<std::string> names;
  for (const std::string_view list : binder.nameLists) {
    for (std::string& column : StringExtension::Split(list, ',')) {
      // "ID, Des" splits into "ID" and " Des"; with its space the second would not equal the
      // column name "Des".
      std::erase(column, ' ');
      names.push_back(std::move(column));
    }
  }
  return names;
}

std::string SheetSchema::KeyColumn() const {
  const std::vector<std::string> names = ColumnNames();
  // Whole names are compared, so `npcID` does not count. `front` needs at least one bound column.
  return std::ranges::count(names, "ID") > 0 ? "ID" : names.front();
}

}  // namespace qingya
