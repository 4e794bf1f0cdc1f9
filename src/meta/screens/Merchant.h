#pragma once

#include <string>

#include "framework/Panels.h"

namespace qingya {

/// The shopkeeper of the system screen. While he is on screen he goes through his lines, from a random one
/// on.
class Merchant : public MonoBase {
 public:
  /// Says this in place of the next line; nothing happens while he is speaking.
  void ShowText(const std::string& des);
  void Load(LayoutReader& in) override;

 protected:
  void OnEnable() override { DialogueAnim(); }
  void OnDisable() override;

 private:
  void DialogueAnim();
  void TypeLine();
  void CloseDialogue();

  Ref<Node> dialogueBg;
  Ref<TextExt> dialogueText;
  float bubbleHeight = 0;
  /// The next line; none before the first.
  int index = -1;
  bool isAnim = false;
  TimerTask anim;
};

}  // namespace qingya
