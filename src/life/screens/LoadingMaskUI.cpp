/*
 * `SetIsClose` leaves a flag that the next `Show` takes and clears in one step, so an early close
 * ends a single showing; `Hide` also blanks the text.
 */
#include "life/screens/LoadingMaskUI.h"

namespace qingya {
namespace {

struct EarlyClose {
  bool isClose = false;
};

}  // namespace

QINGYA_COMPONENT(LoadingMaskUI);

void LoadingMaskUI::SetIsClose(bool isClose) { RunLocal<EarlyClose>().isClose = isClose; }

void LoadingMaskUI::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, Txt_Des);
}

void LoadingMaskUI::Show() {
  UIBase::Show();
  if (std::exchange(RunLocal<EarlyClose>().isClose, false)) Hide();
}

void LoadingMaskUI::Hide() {
  UIBase::Hide();
  SetLoadingDes({});
}

}  // namespace qingya
