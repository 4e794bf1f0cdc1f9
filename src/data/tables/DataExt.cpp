/*
 * Copies a story row into a TextBoxInfo, choosing the fields by the row's run-time type. The
 * fields common to all rows come first; then each cast that succeeds adds those of one row type,
 * with the choice columns split between two helpers.
 */
#include "data/tables/DataExt.h"

#include "data/tables/StoryRows.h"
#include "data/tables/TextBoxInfo.h"

namespace qingya {
namespace {

void AssignOptions(const ChoiceRow& row, TextBoxInfo& info) {
  info.option1 = row.Option1;
  info.option2 = row.Option2;
  info.option3 = row.Option3;
  info.testAttribute1 = row.TestAttribute1;
  info.testAttribute2 = row.TestAttribute2;
  info.testAttribute3 = row.TestAttribute3;
  info.optionEffect1_W = row.OptionEffect1_W;
  info.optionEffect2_W = row.OptionEffect2_W;
  info.optionEffect3_W = row.OptionEffect3_W;
  info.optionEffect1_F = row.OptionEffect1_F;
  info.optionEffect2_F = row.OptionEffect2_F;
  info.optionEffect3_F = row.OptionEffect3_F;
}

// Some names change on the way: Inset_T becomes the title, and the Man columns become the size and
// position of the roles.
void AssignPopup(const ChoiceRow& row, TextBoxInfo& info) {
  info.inset = row.Inset;
  info.title = row.Inset_T;
  info.leftRole = row.L_Name;
  info.rightRole = row.R_Name;
  info.leftNameXY = row.L_Name_XY;
  info.rightNameXY = row.R_Name_XY;
  info.leftRoleSize = row.L_Man_Size;
  info.rightRoleSize = row.R_Man_Size;
  info.leftRoleXY = row.L_Man_XY;
  info.rightRoleXY = row.R_Man_XY;
}

}  // namespace

void DataExt::AssignTo(const StoryRow& config, TextBoxInfo& info) {
  info.type = config.Kind();
  info.id = config.ID;
  info.des = config.Des;
  info.reward = config.Reward;
  // The casts are separate tests, not an else chain, so a row fills the fields of each listed type
  // that it derives from. They need StoryRow to stay polymorphic.
  if (const auto* row = dynamic_cast<const ChainedRow*>(&config)) info.nextID = row->NextTextID;
  if (const auto* row = dynamic_cast<const ChoiceRow*>(&config)) {
    AssignOptions(*row, info);
    AssignPopup(*row, info);
  }
  // Nothing is reset for other rows: a box that held a VideoChoiceRow keeps its three OptionAD
  // values when a row of another kind is assigned next.
  if (const auto* row = dynamic_cast<const VideoChoiceRow*>(&config)) {
    info.OptionAD1 = row->OptionAD1;
    info.OptionAD2 = row->OptionAD2;
    info.OptionAD3 = row->OptionAD3;
  }
  if (const auto* row = dynamic_cast<const AgeEventRow*>(&config)) info.lable = row->Label;
  if (const auto* row = dynamic_cast<const zx_1_Info*>(&config)) info.insetList = row->InsetList;
  // Shares the lable field with the Label of age events, so a reader of the box must look at its
  // type to know which it holds.
  if (const auto* row = dynamic_cast<const MainEventRow*>(&config)) info.lable = row->Jump;
  if (const auto* row = dynamic_cast<const BondEventRow*>(&config)) info.npcID = row->npcID;
  if (const auto* row = dynamic_cast<const RealmStoryRow*>(&config)) info.ControlMap = row->ControlMap;
}

}  // namespace qingya
