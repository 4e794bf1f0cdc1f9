#pragma once

#include "engine/render/Bitmap.h"

namespace qingya {

/// The scene as a window would show it, drawn without one.
Bitmap TakeScreenshot(float density = 1);

}  // namespace qingya
