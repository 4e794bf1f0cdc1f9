#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/system/Color.h"
#include "engine/tween/Tween.h"

namespace qingya {

class Graphic;
class Image;
class ScrollView;
class Text;

/// The usual tweens. Each goes from the value that its target has when it starts, and belongs to the target's
/// node: it dies with it, and `Tweens::Kill(node)` stops it.
namespace Tweens {

/// To a layout position.
Tween Move(NodeArg node, Vec2 to, float seconds);
Tween MoveX(NodeArg node, float to, float seconds);
Tween MoveY(NodeArg node, float to, float seconds);
Tween MoveWorld(NodeArg node, Vec2 to, float seconds);
Tween Scale(NodeArg node, Vec2 to, float seconds);
Tween Scale(NodeArg node, float to, float seconds);
Tween Rotate(NodeArg node, float toDegrees, float seconds);
Tween Resize(NodeArg node, Vec2 to, float seconds);
/// The alpha of the node with all below it.
Tween Fade(NodeArg node, float to, float seconds);

Tween Tint(Graphic& graphic, Color to, float seconds);
Tween FillAmount(Image& image, float to, float seconds);
Tween ScrollHorizontally(ScrollView& view, float toFraction, float seconds);
Tween ScrollVertically(ScrollView& view, float toFraction, float seconds);
/// Sets the text now, hidden, and uncovers it character by character at an even pace.
Tween Type(Text& label, std::string text, float seconds);

/// Any number.
Tween Value(const Object& owner, float from, float to, float seconds, const Callback<float>& set);

void Kill(NodeArg node);

}  // namespace Tweens
}  // namespace qingya
