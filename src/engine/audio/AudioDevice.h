#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/MixBus.h"

struct SDL_Thread;

namespace qingya {

/// The open sound card, fed by a mix bus of our own. Volumes run from 0 to 1.
///
/// A music is decoded once, on a thread of the device's own, and kept for the run: decoding the longest takes
/// tens of milliseconds, which the game's frame cannot spare. A music heard for the first time therefore
/// starts a few frames after it is asked for, while the one before plays on until then.
class AudioDevice {
 public:
  /// Turns a music's file into sound on the decoding thread, as `DecodeClip` does.
  using Decoder = std::function<std::optional<Clip>(const std::string& path, std::string& error)>;

  /// Null when the machine has no usable sound device; the player is told so once.
  static std::unique_ptr<AudioDevice> Open(Decoder decode = DecodeClip);
  /// Lets what plays fade out before the card closes.
  ~AudioDevice();

  void PlayEffect(std::shared_ptr<const Clip> clip, float volume);
  void StopEffects();
  /// A factor on every effect, playing or yet to come.
  void SetEffectsVolume(float volume);

  /// Loops the file at `volume`, a factor on the music's volume, in place of the music that plays. One that
  /// cannot be decoded gives silence.
  void PlayMusic(const std::string& path, float volume);
  void StopMusic();
  void SetMusicVolume(float volume);

  /// Logs the files that the decoding thread could not decode, which it cannot log itself; the game's thread
  /// calls it every frame, so that the failure of the last music asked for is told as well.
  void ReportFailures();

 private:
  /// Keeps the sound thread out while the bus changes.
  class Lock;

  explicit AudioDevice(Decoder decode);
  static void Fill(void* device, unsigned char* stream, int bytes);
  /// The decoding thread: decodes the files asked for, in order, and starts the one wanted once it is ready.
  static int DecodeMusic(void* device);
  /// Plays the decoded music, or silence for one that failed. Called with `musicGuard` held.
  void StartMusic(const std::shared_ptr<const Clip>& clip, float volume);

  unsigned id = 0;
  MixBus bus;
  const Decoder decodeFile;

  /// Guards the music's state below, which the decoding thread shares.
  std::mutex musicGuard;
  std::condition_variable hasWork;
  /// Each file decoded so far, null when it could not be.
  std::map<std::string, std::shared_ptr<const Clip>> musics;
  /// The files waiting for the decoding thread; the first one is being decoded.
  std::deque<std::string> toDecode;
  /// The file that should play once it is decoded, and at what volume; empty when it already plays or music
  /// is stopped.
  std::string awaited;
  float awaitedVolume = 1;
  std::vector<std::string> failures;
  bool isClosing = false;
  /// SDL's own thread, so that what SDL keeps for the thread is freed when it ends.
  SDL_Thread* decoder = nullptr;
};

}  // namespace qingya
