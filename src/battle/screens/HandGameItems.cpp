/*
 * Shows the arrows and glyphs of the hand-seal game, with marks that are switched on and off.
 */
#include "battle/screens/HandGameItems.h"

namespace qingya {

QINGYA_COMPONENT(TargetDirectionItem);
QINGYA_COMPONENT(WordItem);

void TargetDirectionItem::Load(LayoutReader& in) { QINGYA_FIND(in, arrow, select, green, red); }

void TargetDirectionItem::Init(DirectionType direction) {
  constexpr float kQuarterTurn = 90;
  type = direction;
  // The picture points up when unturned: Left gives 90 degrees, Up 0 and Right -90.
  arrow->SetRotation(kQuarterTurn * (static_cast<int>(DirectionType::Up) - static_cast<int>(type)));
  // Clears the marks of an earlier use.
  for (const Ref<Node>& mark : {select, green, red}) mark->SetActive(false);
}

bool TargetDirectionItem::Input(DirectionType direction) {
  select->SetActive(false);
  (direction == type ? green : red)->SetActive(true);
  return direction == type;
}

void WordItem::Load(LayoutReader& in) { QINGYA_FIND(in, icon, light); }

}  // namespace qingya
