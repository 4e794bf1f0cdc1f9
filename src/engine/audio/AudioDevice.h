#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace qingya {

/// The open sound card. Effects are decoded on first use and kept; music is streamed from its file.
/// Volumes run from 0 to 1.
class AudioDevice {
 public:
  /// Null when the machine has no usable sound device.
  static std::unique_ptr<AudioDevice> Open();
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
  struct Stream;

  AudioDevice();

  std::map<std::string, Mix_Chunk*> effects;
  std::unique_ptr<Stream> music;
};

}  // namespace qingya
