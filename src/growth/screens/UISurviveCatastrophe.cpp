#include "growth/screens/UISurviveCatastrophe.h"

namespace qingya {

QINGYA_COMPONENT(UISurviveCatastrophe);

void UISurviveCatastrophe::Thunder(int) {}

}  // namespace qingya
