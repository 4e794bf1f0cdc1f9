/*
 * Pops up a line of text, lets it rise, fades it and returns it to the pool by itself. The node
 * must be placed before Show, which takes the current position as its start.
 */
#include "life/screens/UIFlutterText.h"

#include "framework/ObjectPool.h"

namespace qingya {
namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr float kPopSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kRise = 1.8f * kCanvasUnitsPerWorldUnit;

}  // namespace

QINGYA_COMPONENT(UIFlutterText);

void UIFlutterText::Load(LayoutReader& in) {
  QINGYA_FIND(in, text);
  in.Find("text", text_co);
  layoutSize = text->FontSize();
  layoutColor = text->GetColor();
}

// Leaves the text and font size set on the label, which is why Show uses it as its first step.
Vec2 UIFlutterText::SizeOf(const std::string& str, int size) {
  text->SetFontSize(size != 0 ? size : layoutSize);
  text->SetText(str);
  return text->ContentSize();
}

void UIFlutterText::Show(const std::string& str, int size, std::optional<Color> color, float time) {
  SizeOf(str, size);
  text->SetColor(color.value_or(layoutColor));
  text_co->SetEnabled(true);

  Node& node = GetNode();
  node.SetScale(0);
  node.SetAlpha(0);
  // A pooled node may still carry tweens from its last use.
  Tweens::Kill(node);
  Tweens::Fade(node, 1, kFadeInSeconds);
  Tweens::Scale(node, 1, kPopSeconds).SetEase(Ease::OutElastic);
  // The rise lasts as long as the whole show: with the default time, 1.6 + 0.15 = 1.75 seconds,
  // ending together with the fade.
  Tweens::MoveWorld(node, node.WorldPosition() + Vec2{0, kRise}, time + kFadeOutSeconds);
  Tweens::Scale(node, 0, kFadeOutSeconds).SetDelay(time);
  Tweens::Fade(node, 0, kFadeOutSeconds)
      .SetDelay(time)
      .OnStart([this] { text_co->SetEnabled(false); })
      .OnComplete([this] { ObjectPool::Unspawn(this); });
}

}  // namespace qingya
