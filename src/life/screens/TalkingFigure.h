#pragma once

#include <vector>

#include "framework/Panels.h"

namespace qingya {

/// The entrance of a popup in which somebody speaks: the figure `role` drops to its place, the bubble
/// `dialogue` opens, `dialogueText` is typed and `des`, if there is one, fades in. The nodes that the
/// attribute `popIn` lists grow meanwhile; `dropFrom` is the height at which the figure starts, and
/// `dropDelay` how long it waits.
class TalkingFigure : public Component {
 public:
  /// Starts over, with whatever `dialogueText` holds now.
  void Play();
  void Load(LayoutReader& in) override;

 private:
  void Speak();

  Ref<Node> role, dialogue, des;
  Ref<TextExt> dialogueText;
  std::vector<Ref<Node>> popIn;
  float dropFrom = 855;
  float dropDelay = 0;
  float restingY = 0;
};

}  // namespace qingya
