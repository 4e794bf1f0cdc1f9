#include "meta/screens/UIHistoryPanel.h"

namespace qingya {

QINGYA_COMPONENT(UIHistoryPanel);

}  // namespace qingya
