#pragma once

// What nearly every panel and widget is written with.

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutReader.h"
#include "framework/ButtonExt.h"
#include "framework/EventSystem.h"
#include "framework/TextExt.h"
#include "framework/TimerSystem.h"
#include "framework/UIBase.h"
#include "framework/UIManager.h"
