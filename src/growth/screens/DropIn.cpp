/*
 * Drops a node to its laid-out height with a bounce whenever it is enabled.
 */
#include "growth/screens/DropIn.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {
namespace {

constexpr float kFallSeconds = 0.5f;

}  // namespace

QINGYA_COMPONENT(DropIn);

void DropIn::Load(LayoutReader& in) {
  in.Read("from", from);
  in.Read("delay", delay);
  // Has to be read before OnEnable lifts the node, or the fall would end at `from`.
  restingY = GetNode().Position().y;
}

void DropIn::OnEnable() {
  GetNode().SetY(from);
  Tweens::MoveY(this, restingY, kFallSeconds).SetDelay(delay).SetEase(Ease::OutBounce);
}

}  // namespace qingya
