#pragma once

#include <string>
#include <vector>

#include "data/tables/DramaType.h"

namespace qingya {

/// Everything that one box of a story log shows and does: its text, its options with their trials and
/// follow-ups, its rewards, and the staging of its event popup. DataExt::AssignTo fills it from a story row.
struct TextBoxInfo {
  std::string id;      ///< Empty when no row was found.
  std::string table;   ///< The sheet of the row.
  std::string nextID;  ///< The row of the same sheet that follows without a choice.
  DramaType type = DramaType::zx;
  std::string title;
  std::string des;
  std::string option1, option2, option3;  ///< Without `option1` the box has no options at all.
  std::string testAttribute1, testAttribute2, testAttribute3;
  std::string optionEffect1_W, optionEffect2_W, optionEffect3_W;  ///< Follow-up rows: passed, or no trial.
  std::string optionEffect1_F, optionEffect2_F, optionEffect3_F;  ///< Follow-up rows: failed.
  std::string optionEffect1, optionEffect2, optionEffect3;        ///< Reward entries; no sheet fills them.
  std::vector<std::string> reward;
  int npcID = 0;
  std::string inset;
  std::vector<std::string> insetList;  ///< One is shown at random when `inset` is empty.
  std::string lable;                   ///< The sheet of the follow-up rows; empty means `table`.
  int leftRole = 0, rightRole = 0;
  std::vector<int> leftNameXY, rightNameXY;
  float leftRoleSize = 0, rightRoleSize = 0;
  std::vector<int> leftRoleXY, rightRoleXY;
  int OptionAD1 = 0, OptionAD2 = 0, OptionAD3 = 0;
  std::string ControlMap;
};

}  // namespace qingya
