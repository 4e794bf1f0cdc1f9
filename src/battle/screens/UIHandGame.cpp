#include "battle/screens/UIHandGame.h"

namespace qingya {

QINGYA_COMPONENT(UIHandGame);

}  // namespace qingya
