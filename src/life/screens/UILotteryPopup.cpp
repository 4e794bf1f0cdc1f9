#include "life/screens/UILotteryPopup.h"
namespace qingya {
QINGYA_COMPONENT(UILotteryPopup);
void UILotteryPopup::Init(const std::vector<const roleImage_Info*>&, int, Action finish) {
  finish();
  Hide();
}
void UILotteryPopup::InitLuck(const std::vector<const luckInfo_Info*>&, int, Action finish) {
  finish();
  Hide();
}
void UILotteryPopup::Init(const GameItemList&, int, Action finish, bool) {
  finish();
  Hide();
}
void UILotteryPopup::UpdateQuality(const std::vector<float>&) {}
void UILotteryPopup::Hide() { UIBase::Hide(); }
void UILotteryPopup::Load(LayoutReader& in) { UIBase::Load(in); }
}  // namespace qingya
