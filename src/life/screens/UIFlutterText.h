#pragma once

#include <optional>
#include <string>

#include "framework/CircleOutline.h"
#include "framework/Panels.h"

namespace qingya {

/// A pooled text that pops up where it was placed, rises and fades: damage, gains.
class UIFlutterText : public MonoBase {
 public:
  static constexpr float kShowTime = 1.6f;

  /// A size of 0, or no colour, keeps the layout's.
  void Show(const std::string& str, int size = 0, std::optional<Color> color = {}, float time = kShowTime);
  /// How large `str` is shown at `size`, unscaled: where to place it before it is shown.
  Vec2 SizeOf(const std::string& str, int size = 0);
  void Load(LayoutReader& in) override;

  Ref<CircleOutline> text_co;

 private:
  Ref<TextExt> text;
  float layoutSize = 0;
  Color layoutColor;
};

}  // namespace qingya
