/*
 * Keeps exactly one of its two nodes active after each change, and finishes the base class's
 * handling before the swap.
 */
#include "life/screens/StageToggle.h"

#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(StageToggle);

void StageToggle::Load(LayoutReader& in) {
  ToggleExt::Load(in);
  QINGYA_FIND(in, off, on);
}

void StageToggle::ToggleChanged(bool isOn) {
  ToggleExt::ToggleChanged(isOn);
  on->SetActive(isOn);
  off->SetActive(!isOn);
}

}  // namespace qingya
