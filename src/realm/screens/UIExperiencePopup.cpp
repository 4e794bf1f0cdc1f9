#include "realm/screens/UIExperiencePopup.h"

namespace qingya {

QINGYA_COMPONENT(UIExperiencePopup);

}  // namespace qingya
