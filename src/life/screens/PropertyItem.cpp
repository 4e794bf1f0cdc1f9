/*
 * Fills one stat line, colours it by how its value compares with another, and flashes it through a
 * tween the line keeps so that it can be restarted.
 */
#include "life/screens/PropertyItem.h"

namespace qingya {
namespace {

constexpr Color kRise = Color::FromBytes(46, 162, 55);
constexpr Color kFall = Color::FromBytes(234, 67, 67);
constexpr float kFadeSeconds = 0.25f;
constexpr float kHintSeconds = 1.5f;

}  // namespace

QINGYA_COMPONENT(PropertyItem);

void PropertyItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, propertyValue, propertyText);
  in.FindOptional("up", up);
  in.FindOptional("down", down);
  in.FindOptional("des", des);
}

void PropertyItem::SetText(const std::string& value, const std::string& text,
                           const std::string& description) {
  propertyValue->SetText(value);
  if (!text.empty()) propertyText->SetText(text);
  if (des && !description.empty()) des->SetText(description);
}

void PropertyItem::UpdateUpDownShow(int difference, bool isChangeText) {
  // Zero hides both arrows and brings back the ink colour, so a reused line keeps no arrow from an
  // earlier comparison.
  if (up) up->SetActive(difference > 0);
  if (down) down->SetActive(difference < 0);
  const Color color = difference > 0 ? kRise : difference < 0 ? kFall : Palette::kInk;
  propertyValue->SetColor(color);
  if (isChangeText) propertyText->SetColor(color);
}

void PropertyItem::Show(float delay) {
  // Two running flashes would fight over the same alpha.
  flash.Kill();
  flash = FlashHint(GetNode(), delay);
}

Tween FlashHint(Node& hint, float delay) {
  // Both inserts count from the start of the sequence: with a delay of 0.5 the hint is full at
  // 0.75 and fades out from 1.5 to 1.75. A delay above 1.25 would make the two fades overlap.
  hint.SetAlpha(0);
  return Tween::Sequence(hint)
      .Insert(delay, Tweens::Fade(hint, 1, kFadeSeconds))
      .Insert(kHintSeconds, Tweens::Fade(hint, 0, kFadeSeconds));
}

}  // namespace qingya
