#pragma once

#include "engine/ui/Text.h"

namespace qingya {

/// The panels' label. It needs nothing that the engine's does not have.
using TextExt = Text;

}  // namespace qingya
