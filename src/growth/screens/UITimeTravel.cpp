#include "growth/screens/UITimeTravel.h"

#include "growth/TimeTravel.h"

namespace qingya {

QINGYA_COMPONENT(UITimeTravel);

int UITimeTravel::GetTargetAge() { return TimeTravel::GetOffer().value_or(HeadStart{}).age; }

}  // namespace qingya
