#include "realm/screens/UIExperienceBless.h"

namespace qingya {

QINGYA_COMPONENT(UIExperienceBless);

}  // namespace qingya
