#include "life/screens/UIDramaPopup.h"
namespace qingya {
QINGYA_COMPONENT(UIDramaPopup);
void UIDramaPopup::Open(const TextBoxInfo&) {}
void UIDramaPopup::OptionEffect(const TextBoxInfo&, std::string, int, Action) {}
void UIDramaPopup::Init(const TextBoxInfo&) {}
void UIDramaPopup::Hide() { UIBase::Hide(); }
void UIDramaPopup::Load(LayoutReader& in) { UIBase::Load(in); }
}  // namespace qingya
