/*
 * Mixes sensible play with bursts of random input. Act asks for a fit first and otherwise hands
 * over to the steady player. Each fit ends by resetting the journal's progress, which bars the
 * next fit until the story has moved at least one step. Counts by panel and by control path, kept
 * across restarts, steer it towards what it has tried least.
 */
#include "RandomPlayer.h"

#include "engine/ui/Input.h"

namespace qingya {
namespace {

constexpr int kLongestCalm = 60;
constexpr int kUsualFit = 12;
constexpr int kLongFit = 150;
constexpr int kMischiefsPerRestart = 400;
constexpr std::array kFrameRates{60, 30, 15, 10, 10};
/// Giving a life up is tried too, but rarely enough for most to end by themselves.
constexpr int kOffersPerQuit = 60;

}  // namespace

void RandomPlayer::Act() {
  if (!FeelsLikeMischief()) return steady.Act();
  // The rate stays after the fit, so the steady player goes on at it until the next one.
  run.frameSeconds = 1.f / kFrameRates[dice.Below(kFrameRates.size())];
  for (int left = 1 + dice.Below(dice.OneIn(10) ? kLongFit : kUsualFit); left > 0 && run.errors.empty();
       --left) {
    MakeMischief();
    if (run.HasQuit() || dice.OneIn(kMischiefsPerRestart)) Restart();
  }
  journal.ExpectProgress();
}

bool RandomPlayer::FeelsLikeMischief() {
  if (journal.StorySteps() == 0) return false;
  const UIBase* front = PlayRun::FrontPanel();
  int& fits = fitsByPanel[front ? PlayRun::NameOf(*front) : ""];
  // The chance falls with each fit on the panel: certain at first, 1 in 5 after four fits, and
  // never below 1 in 60.
  if (!dice.OneIn(std::min(fits + 1, kLongestCalm))) return false;
  ++fits;
  return true;
}

void RandomPlayer::MakeMischief() {
  if (dice.OneIn(12)) {
    run.Drag(AnyPoint(), AnyPoint());
  } else if (dice.OneIn(10)) {
    run.TapAt(AnyPoint(), "the screen");
  } else if (dice.OneIn(50)) {
    run.SwitchAway();
  } else {
    TapSomething();
  }
  if (Input::Instance().focus) Input::Instance().Type(dice.OneIn(2) ? "QINGYA" : "<b>{0}\\");
  // Mostly too soon for a fade or a load to finish; now and then long enough for a video.
  run.Wait(dice.OneIn(10) ? 3.3f : dice.Below(30) / 100.f);
}

void RandomPlayer::Restart() {
  // Anything from 0 to 117 hours, with small gaps the likeliest.
  run.Restart(dice.OneIn(2) ? PlayRun::Exit::Clean : PlayRun::Exit::Crash, dice.Below(4) * dice.Below(40));
}

Node* RandomPlayer::PickControl() {
  const std::vector<Node*> controls = Player::Controls();
  if (controls.empty()) return nullptr;
  const auto timesTapped = [this](const Node* control) -> int& {
    return tapsByControl[PlayRun::PathOf(*control)];
  };
  Node* const first = dice.Pick(controls);
  Node* const second = dice.Pick(controls);
  // The less tapped of two random picks wins, and a tie goes to the first. That favours neglected
  // controls without shutting out the others.
  Node* const chosen = timesTapped(second) < timesTapped(first) ? second : first;
  ++timesTapped(chosen);
  return chosen;
}

void RandomPlayer::TapSomething() {
  Node* control = PickControl();
  if (!control || (control->name == "quit" && !dice.OneIn(kOffersPerQuit))) return;
  if (dice.OneIn(10)) return run.Hold(*control, dice.Below(100) / 100.f);
  // Kept because the control may be gone after the tap; the further taps then hit whatever lies
  // there.
  const std::optional<Vec2> point = Player::PointOn(*control);
  if (!point) return;
  run.Tap(*control);
  while (dice.OneIn(3)) {
    run.Step(dice.Below(3) * dice.Below(4));
    run.TapAt(*point, "the same place");
  }
}

Vec2 RandomPlayer::AnyPoint() {
  return kCanvasRect.At({dice.Below(1000) / 1000.f, dice.Below(1000) / 1000.f});
}

}  // namespace qingya
