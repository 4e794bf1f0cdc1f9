#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

struct F_Level_mj_Info;

/// The battle screen.
class UIBattlePopup : public UIBase {
 public:
  void Init(const std::string& targetEnemy = {});
  void Init(const F_Level_mj_Info& mj_Info, const std::string& targetEnemy);
};

}  // namespace qingya
