#include "realm/screens/UIExperienceDramaShop.h"

namespace qingya {

QINGYA_COMPONENT(UIExperienceDramaShop);

}  // namespace qingya
