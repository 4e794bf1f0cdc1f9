#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace qingya {

class Engine;

/// The game's window: it feeds the mouse and the keyboard to the engine and shows its frames.
class Window {
 public:
  /// Throws with a message for the player when the display, the assets or the font are missing.
  Window(Engine& engine, const std::string& title);
  ~Window();

  /// Runs frames, sixty a second, until the game quits or the window is closed.
  void Run();
  /// How long the next frame should take: a sixtieth of a second, and less until the window has set up its
  /// graphics device or while a screen holds the picture for its sprites, as nothing new is on the screen to
  /// pace then.
  std::chrono::microseconds FramePeriod() const;
  /// Waits for the next frame after the one begun at `frameStart`: a frame period, or less when a screen that
  /// was waiting for its sprites can now be shown.
  void WaitForNextFrame(std::chrono::steady_clock::time_point frameStart) const;
  /// Handles the waiting events, steps the engine and shows the result if it differs from the last one.
  void RunFrame(float realSeconds);

  /// Whether the last frame shown drew every sprite at the scale it is drawn at: none left out, none drawn
  /// from another scale while its own is made.
  bool IsLastFrameWhole() const;
  /// How many frames have been put on the screen; one that looks like the last is not put there again.
  int FramesShown() const;
  /// Sets the size in the units of the mouse, as a player's drag of the window's edge would.
  void Resize(int width, int height);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace qingya
