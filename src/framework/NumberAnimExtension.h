#pragma once

#include <string>

#include "engine/system/Callback.h"
#include "framework/TextExt.h"

/// Numbers that roll from one value to another in `speed` seconds.
namespace qingya::NumberAnimExtension {

void AddNumChangeAnim(const Object& owner, const Callback<int>& updateAction, int start, int end,
                      float speed);
void AddNumChangeAnim(TextExt& text, int start, int end, float speed, const std::string& startAddStr = {},
                      const std::string& endAddStr = {});

}  // namespace qingya::NumberAnimExtension
