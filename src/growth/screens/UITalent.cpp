#include "growth/screens/UITalent.h"

namespace qingya {

QINGYA_COMPONENT(UITalent);

}  // namespace qingya
