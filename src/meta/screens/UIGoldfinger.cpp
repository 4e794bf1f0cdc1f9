#include "meta/screens/UIGoldfinger.h"

namespace qingya {

QINGYA_COMPONENT(UIGoldfinger);

}  // namespace qingya
