#include "growth/screens/UITalentPopup.h"

namespace qingya {

QINGYA_COMPONENT(UITalentPopup);

}  // namespace qingya
