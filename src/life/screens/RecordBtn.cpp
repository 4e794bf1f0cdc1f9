/*
 * Switches its own node off as soon as it starts.
 */
#include "life/screens/RecordBtn.h"

namespace qingya {

QINGYA_COMPONENT(RecordBtn);

void RecordBtn::OnStart() { SetActive(false); }

}  // namespace qingya
