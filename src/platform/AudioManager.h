#pragma once

#include <string>

#include "engine/system/Callback.h"
#include "framework/Singleton.h"

namespace qingya {

/// The game's one way to sound. Names are keys of the sheet `music`; the player's switches and volumes come
/// from the options record.
class AudioManager : public CSingleton<AudioManager> {
 public:
  /// Plays an effect and returns its length in seconds, or 0 when nothing plays.
  static float Play(const std::string& name);
  static void StopSFX();

  /// Makes `name` the current music, even while music is switched off. Nothing happens when it already is.
  static void ChangeBGM(const std::string& name);
  /// Plays `name` from the next frame on, without making it current.
  static void PlayBGMusic(const std::string& name);
  /// Stops the music and forgets the current name. When none plays or is about to, the name stays.
  static void StopBGM();
  /// For when music is switched back on: plays the current music, or `stopped` if none is current, at the
  /// saved volume.
  static void ResumeBGM(const std::string& stopped);
  /// Ends `name` when it is the music that plays: it is no longer current, and fades out in the next frame.
  /// When a music asked for in this frame, before the call or after it, starts then, the ended one plays on
  /// until that one is ready and crosses with it. The decoded sound is kept for the next time.
  static void EndBGM(const std::string& name);
  /// The name of the current music; empty when there is none.
  static std::string NowBGM() { return Instance().nowBGM; }

  /// 0 to 1.
  static void SetSoundVolume(float volume);
  /// 0 to 1; ignored while no music is current.
  static void SetMusicVolume(float volume);

  /// Makes the effects available from the next frame on and applies the saved volumes. Only the first call
  /// counts.
  static void LoadSFXMusic(const Action& finsh = {});

 private:
  static void Init();
  /// In the frame after the requests: starts the latest music asked for, and lets the ended one go unless
  /// that one took its place.
  static void ServeRequests();

  std::string nowBGM;
  /// The music that starts in the next frame. Only the latest request plays.
  std::string requestedBGM;
  /// The music that ends in the next frame, unless the one asked for takes its place.
  std::string endedBGM;
  bool hasEffects = false;
};

}  // namespace qingya
