#include "realm/screens/UIExperienceFail.h"

namespace qingya {

QINGYA_COMPONENT(UIExperienceFail);

}  // namespace qingya
