#include "framework/NumberAnimExtension.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"

namespace qingya::NumberAnimExtension {

void AddNumChangeAnim(const Object& owner, const Callback<int>& updateAction, int start, int end,
                      float speed) {
  // In double precision, since a float would miss the last digits of a large battle power.
  Tween::Run(owner, speed, [=](double progress) {
    updateAction(static_cast<int>(std::lround(std::lerp(start, end, progress))));
  });
}

void AddNumChangeAnim(TextExt& text, int start, int end, float speed, const std::string& startAddStr,
                      const std::string& endAddStr) {
  const auto show = [=, &text](int value) {
    text.SetText(fmt::format("{}{}{}", startAddStr, value, endAddStr));
  };
  AddNumChangeAnim(text.GetNode(), show, start, end, speed);
}

}  // namespace qingya::NumberAnimExtension
