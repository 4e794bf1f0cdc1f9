#include "meta/screens/UISystemShop.h"

namespace qingya {

QINGYA_COMPONENT(UISystemShop);

}  // namespace qingya
