#include "life/screens/UIGame.h"
namespace qingya {
QINGYA_COMPONENT(UIGame);
void UIGame::ContinueClick() {}
void UIGame::CreateDramaItem(const TextBoxInfo&) {}
void UIGame::CreateDramaItem(const std::string&, Vec2, DramaType) {}
void UIGame::CreateDramaItem(const std::string&, const std::string&, Action, DramaType) {}
void UIGame::CleanAllTextBoxItemList() {}
void UIGame::OpenBox() {}
void UIGame::OpenBattle(const std::string&) {}
void UIGame::Show() { UIBase::Show(); }
void UIGame::Load(LayoutReader& in) { UIBase::Load(in); }
void UIGame::OnCreate() {}
void UIGame::OnStart() {}
void UIGame::AddEventListners() {}
void UIGame::RemoveEventListners() {}
}  // namespace qingya
