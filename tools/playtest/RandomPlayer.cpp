#include "RandomPlayer.h"

#include "engine/ui/Input.h"

namespace qingya {
namespace {

constexpr int kActsPerRestart = 700;
constexpr int kActsPerCalm = 15;
constexpr int kLongestCalm = 60;
/// Giving a life up is tried too, but rarely enough for most to end by themselves.
constexpr int kOffersPerQuit = 30;

}  // namespace

void RandomPlayer::Act() {
  if (run.HasQuit() || dice.OneIn(kActsPerRestart)) {
    return run.Restart(dice.OneIn(2) ? PlayRun::Exit::Clean : PlayRun::Exit::Crash,
                       dice.Below(4) * dice.Below(40));
  }
  if (calm > 0) {
    --calm;
    return steady.Act();
  }
  if (dice.OneIn(kActsPerCalm)) calm = dice.Below(kLongestCalm);

  if (dice.OneIn(12)) {
    run.Drag(AnyPoint(), AnyPoint());
  } else if (dice.OneIn(10)) {
    run.TapAt(AnyPoint(), "the screen");
  } else {
    TapSomething();
  }
  if (Input::Instance().focus) Input::Instance().Type(dice.OneIn(2) ? "QINGYA" : "<b>{0}\\");
  // Mostly too soon for a fade or a load to finish; now and then long enough for a video.
  run.Step(dice.OneIn(10) ? 200 : dice.Below(20));
}

void RandomPlayer::TapSomething() {
  Node* control = dice.Pick(Player::Controls());
  if (!control || (control->name == "quit" && !dice.OneIn(kOffersPerQuit))) return;
  const Vec2 point = *Player::PointOn(*control);
  run.Tap(*control);
  while (dice.OneIn(3)) {
    run.Step(dice.Below(8));
    run.TapAt(point, "the same place");
  }
}

Vec2 RandomPlayer::AnyPoint() {
  return kCanvasRect.At({dice.Below(1000) / 1000.f, dice.Below(1000) / 1000.f});
}

}  // namespace qingya
