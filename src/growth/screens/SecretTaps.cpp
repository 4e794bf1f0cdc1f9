/*
 * Counts clicks down and runs a stored action at zero.
 */
#include "growth/screens/SecretTaps.h"

#include "engine/ui/LayoutReader.h"
#include "life/Main.h"

namespace qingya {

QINGYA_COMPONENT(SecretTaps);

void SecretTaps::Load(LayoutReader& in) { in.Read("taps", clickCount); }

void SecretTaps::Arm(Action secret) {
  if (Main::kIsEgg) openAction = std::move(secret);
}

void SecretTaps::OnPointer(PointerKind, const PointerEvent&) {
  // Clicks count only while an action is set, so those before Arm use up none.
  if (openAction && --clickCount == 0) Take(openAction)();
}

}  // namespace qingya
