#pragma once

#include "framework/Panels.h"

namespace qingya {

enum class DirectionType { Left = 1, Up, Right };

/// One arrow that the hand-seal game asks for.
class TargetDirectionItem : public MonoBase {
 public:
  void Init(DirectionType direction);
  /// Marks this as the arrow to enter next.
  void Highlight() { select->SetActive(true); }
  /// Marks the arrow as right or wrong, and says which it was.
  bool Input(DirectionType direction);
  void Load(LayoutReader& in) override;

 private:
  Ref<Node> arrow, select, green, red;
  DirectionType type = DirectionType::Up;
};

/// A glyph of the hand-seal game's headline, which lights up when its round is won.
class WordItem : public MonoBase {
 public:
  void SetLight(bool isLit) { light->SetActive(isLit); }
  void Load(LayoutReader& in) override;

  Ref<Image> icon;

 private:
  Ref<Node> light;
};

}  // namespace qingya
