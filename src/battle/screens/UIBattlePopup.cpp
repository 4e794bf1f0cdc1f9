#include "battle/screens/UIBattlePopup.h"

namespace qingya {

QINGYA_COMPONENT(UIBattlePopup);

void UIBattlePopup::Init(const std::string&) { Hide(); }
void UIBattlePopup::Init(const F_Level_mj_Info&, const std::string&) { Hide(); }

}  // namespace qingya
