#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/MixBus.h"

namespace qingya {

/// The open sound card, fed by a mix bus of our own. Effects are decoded on first use and kept; a music is
/// decoded when it starts. Volumes run from 0 to 1.
class AudioDevice {
 public:
  /// Null when the machine has no usable sound device; the player is told so once.
  static std::unique_ptr<AudioDevice> Open();
  /// Lets what plays fade out before the card closes.
  ~AudioDevice();

  void PlayEffect(const std::string& path, float volume);
  void StopEffects();
  /// A factor on every effect, playing or yet to come.
  void SetEffectsVolume(float volume);

  /// Loops the file in place of the music that plays.
  void PlayMusic(const std::string& path);
  void StopMusic();
  void SetMusicVolume(float volume);

 private:
  /// Keeps the sound thread out while the bus changes.
  class Lock;

  AudioDevice();
  static void Fill(void* device, unsigned char* stream, int bytes);

  unsigned id = 0;
  MixBus bus;
  std::map<std::string, std::shared_ptr<const Clip>> effects;
};

}  // namespace qingya
