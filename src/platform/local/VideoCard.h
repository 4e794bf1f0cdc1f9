#pragma once

#include "engine/scene/Node.h"

namespace qingya {

class Button;
class Image;
class Text;

/// What the offline game shows in place of a rewarded video: a full-screen card that counts down and can be
/// closed at any time. Game time stands still behind it, so waiting costs the player nothing.
class VideoCard : public Component {
 public:
  static constexpr float kSeconds = 3;

  void Load(LayoutReader& in) override;

  /// The countdown has run out.
  Action onEnd;
  Action onClose;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowCountdown();
  void Close();

  Ref<Node> waiting;
  Ref<Node> earned;
  Ref<Text> countdown;
  Ref<Image> progress;
  Ref<Button> closeVideo;
  Ref<Button> claimVideo;

  float secondsLeft = kSeconds;
  float timeScaleBefore = 1;
};

}  // namespace qingya
