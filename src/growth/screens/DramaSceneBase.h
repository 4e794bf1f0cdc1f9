#pragma once

#include "framework/MonoBase.h"

namespace qingya {

/// One scene of the opening: it fades in, and says when it is over.
class DramaSceneBase : public MonoBase {
 public:
  virtual void Show() { ShowAnim(); }
  virtual void ShowAnim();
  virtual void Hide() { SetActive(false); }
  virtual void Init(Action onFinish) { playAction = std::move(onFinish); }
  void PlayFinish() { Take(playAction)(); }

 private:
  Action playAction;
};

/// Tells analytics that the opening has come as far as `step`, each time it is played.
void TrackOpening(int step);

}  // namespace qingya
