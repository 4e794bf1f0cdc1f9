#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <utility>

#include "engine/system/Log.h"

namespace qingya {
namespace {

constexpr std::size_t kEffectVoices = 16;
constexpr Uint32 kLongestCloseMilliseconds = 600;

using LibraryErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                     const char* format, ...);

void IgnoreLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// The Linux sound library writes its complaints straight to the terminal, eight lines of them on a machine
/// without a sound card. The game says in its own words whether it has sound, so they are turned off. The
/// library stays loaded, so that the setting holds when SDL opens it.
void QuietSoundLibrary() {
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return;
  using SetHandler = int (*)(LibraryErrorHandler);
  if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
    setHandler(IgnoreLibraryError);
}

/// Without a device to open, SDL's sound takes a tenth of a second to shut down, a frame that the game's
/// thread cannot spare. So the first start of it that found no device is kept up until the program ends; a
/// later one gives back only its own count, which costs nothing while the first one holds.
void KeepSoundWithoutDevice() {
  struct Kept {
    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
  };
  static bool isKept = false;
  if (std::exchange(isKept, true)) return SDL_QuitSubSystem(SDL_INIT_AUDIO);
  static const Kept kept;
}

}  // namespace

class AudioDevice::Lock {
 public:
  explicit Lock(AudioDevice& device) : id(device.id) {
    SDL_LockAudioDevice(id);
    device.bus.ReleaseEnded();
  }
  ~Lock() { SDL_UnlockAudioDevice(id); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  SDL_AudioDeviceID id;
};

std::unique_ptr<AudioDevice> AudioDevice::Open(Decoder decode) {
  QuietSoundLibrary();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    std::unique_ptr<AudioDevice> device(new AudioDevice(std::move(decode)));
    SDL_AudioSpec wanted{};
    wanted.freq = MixBus::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = MixBus::kBufferFrames;
    wanted.callback = Fill;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts the mix for the card, so the bus always works in its own format.
    device->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device->id != 0) {
      // The device opens paused, so the bus can still be sized before the first buffer is asked for.
      device->bus.SizeFor(obtained.samples);
      SDL_PauseAudioDevice(device->id, 0);
      device->decoder = SDL_CreateThread(DecodeMusic, "music decoder", device.get());
      if (device->decoder) return device;
      Log::Info("no thread to decode music: {}", SDL_GetError());
      SDL_CloseAudioDevice(std::exchange(device->id, 0));
    }
    Log::Info("no sound device: {}", SDL_GetError());
    KeepSoundWithoutDevice();
  } else {
    Log::Info("no sound: {}", SDL_GetError());
  }
  Log::Notice("no sound device was found; playing without sound.");
  return nullptr;
}

AudioDevice::AudioDevice(Decoder decode) : bus(kEffectVoices), decodeFile(std::move(decode)) {}

AudioDevice::~AudioDevice() {
  // One that never opened has nothing to close, and `Open` has seen to SDL's sound.
  if (id == 0) return;
  StopMusic();
  StopEffects();
  if (decoder) {
    {
      const std::scoped_lock guard(musicGuard);
      isClosing = true;
    }
    hasWork.notify_one();
    SDL_WaitThread(decoder, nullptr);
  }
  for (const Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < kLongestCloseMilliseconds;) {
    {
      const Lock lock(*this);
      if (bus.IsSilent()) break;
    }
    SDL_Delay(10);
  }
  SDL_CloseAudioDevice(id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Fill(void* device, unsigned char* stream, int bytes) {
  static_cast<AudioDevice*>(device)->bus.Mix(
      {reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

void AudioDevice::PlayEffect(std::shared_ptr<const Clip> clip, float volume) {
  const Lock lock(*this);
  bus.PlayEffect(std::move(clip), volume);
}

void AudioDevice::StopEffects() {
  const Lock lock(*this);
  bus.StopEffects();
}

void AudioDevice::SetEffectsVolume(float volume) {
  const Lock lock(*this);
  bus.SetEffectsVolume(volume);
}

void AudioDevice::PlayMusic(const std::string& path, float volume) {
  const std::scoped_lock guard(musicGuard);
  if (const auto decoded = musics.find(path); decoded != musics.end()) {
    awaited.clear();
    return StartMusic(decoded->second, volume);
  }
  awaited = path;
  awaitedVolume = volume;
  if (std::ranges::find(toDecode, path) != toDecode.end()) return;
  toDecode.push_back(path);
  hasWork.notify_one();
}

void AudioDevice::StopMusic() {
  {
    const std::scoped_lock guard(musicGuard);
    awaited.clear();
  }
  const Lock lock(*this);
  bus.StopMusic();
}

void AudioDevice::SetMusicVolume(float volume) {
  const Lock lock(*this);
  bus.SetMusicVolume(volume);
}

int AudioDevice::DecodeMusic(void* device) {
  AudioDevice& self = *static_cast<AudioDevice*>(device);
  std::unique_lock guard(self.musicGuard);
  while (true) {
    self.hasWork.wait(guard, [&self] { return self.isClosing || !self.toDecode.empty(); });
    if (self.isClosing) return 0;
    const std::string path = self.toDecode.front();
    guard.unlock();
    std::string error;
    std::optional<Clip> decoded = self.decodeFile(path, error);
    std::shared_ptr<const Clip> clip = decoded ? std::make_shared<const Clip>(std::move(*decoded)) : nullptr;
    guard.lock();
    self.toDecode.pop_front();
    if (!clip) self.failures.push_back(std::move(error));
    self.musics[path] = clip;
    if (self.awaited != path) continue;
    self.awaited.clear();
    self.StartMusic(clip, self.awaitedVolume);
  }
}

void AudioDevice::StartMusic(const std::shared_ptr<const Clip>& clip, float volume) {
  const Lock lock(*this);
  if (!clip) return bus.StopMusic();
  bus.PlayMusic(clip, volume);
}

void AudioDevice::ReportFailures() {
  std::vector<std::string> reported;
  {
    const std::scoped_lock guard(musicGuard);
    reported = std::exchange(failures, {});
  }
  for (const std::string& failure : reported) Log::Error("{}", failure);
}

}  // namespace qingya
