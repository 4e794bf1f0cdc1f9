#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

/// One stat on a line: its name and value, and an arrow when it is compared with another.
class PropertyItem : public MonoBase {
 public:
  /// An empty name or description keeps the one that is there.
  void SetText(const std::string& value, const std::string& text = {}, const std::string& description = {});
  /// Green and up for a rise, red and down for a fall. With `isChangeText` the name takes the colour too.
  void UpdateUpDownShow(int difference, bool isChangeText);
  /// Fades in after `delay`, and out again a moment later.
  void Show(float delay);
  void Load(LayoutReader& in) override;

 private:
  Ref<TextExt> propertyValue, propertyText, des;
  Ref<Node> up, down;
  Tween flash;
};

/// Fades a hint in after `delay`, and out again 1.5 seconds after this call.
Tween FlashHint(Node& hint, float delay);

}  // namespace qingya
