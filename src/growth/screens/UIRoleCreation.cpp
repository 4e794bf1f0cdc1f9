#include "growth/screens/UIRoleCreation.h"

namespace qingya {

QINGYA_COMPONENT(UIRoleCreation);

}  // namespace qingya
