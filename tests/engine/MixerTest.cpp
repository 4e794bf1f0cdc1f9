#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <span>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixBus.h"
#include "engine/system/Application.h"
#include "platform/AudioManager.h"
#include "support/EngineTest.h"
#include "support/FixtureTables.h"

namespace qingya {
namespace {

/// Runs the real mixer on a driver that writes its output to a file.
class SoundDevice : public EngineTest {
 protected:
  SoundDevice() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    Application::Instance().hasWindow = true;
  }
  ~SoundDevice() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  /// Whether anything but silence is among the first half second of output.
  bool IsAudible() const {
    constexpr std::size_t kHalfSecondBytes = 64000;
    std::string samples;
    for (int tries = 0; tries < 500 && samples.size() < kHalfSecondBytes; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      samples = ReadFile(output).value_or("");
    }
    return samples.find_first_not_of('\0') != std::string::npos;
  }

  /// The output as 16-bit samples, once it reaches `count` of them and its last is `last` (any, when not
  /// given); empty when it does not within ten seconds.
  std::vector<std::int16_t> SamplesOnceThere(std::size_t count, std::optional<std::int16_t> last = {}) const {
    for (int tries = 0; tries < 1000; ++tries) {
      const std::string bytes = ReadFile(output).value_or("");
      std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
      if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
      if (samples.size() >= count && !samples.empty() && (!last || samples.back() == *last)) return samples;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
  }

  static constexpr std::size_t kSecondOfSamples = std::size_t{2} * MixBus::kSampleRate;

  const std::string output = dataFolder + "/output.raw";
  Mixer& mixer = Mixer::Instance();
};

TEST_F(SoundDevice, MusicIsHeardWithEffectsTurnedDown) {
  mixer.SetVolume(AudioType::SFX, 0);
  mixer.PlayMusic("home", 1);
  EXPECT_TRUE(IsAudible());
}

TEST_F(SoundDevice, EffectIsHeardWithMusicTurnedDown) {
  mixer.SetVolume(AudioType::BG, 0);
  mixer.PlayEffect("win", 1);
  EXPECT_TRUE(IsAudible());
}

TEST_F(SoundDevice, BothCategoriesTurnedDownGiveSilence) {
  mixer.SetVolume(AudioType::BG, 0);
  mixer.SetVolume(AudioType::SFX, 0);
  mixer.PlayMusic("home", 1);
  mixer.PlayEffect("win", 1);
  EXPECT_FALSE(IsAudible());
}

TEST_F(SoundDevice, MusicStoppedBeforeItIsDecodedNeverStarts) {
  mixer.PlayMusic("home", 1);
  mixer.StopMusic();
  EXPECT_FALSE(IsAudible());
}

/// A WAV header for 16-bit stereo at the mix's rate, with `frames` of silence after it.
std::string Wave(std::uint32_t frames) {
  std::string wave;
  const auto put = [&wave](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wave += static_cast<char>(value >> (8 * i) & 0xff);
  };
  const std::uint32_t dataBytes = 4 * frames;
  wave += "RIFF";
  put(36 + dataBytes, 4);
  wave += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(2, 2);
  put(MixBus::kSampleRate, 4);
  put(4 * MixBus::kSampleRate, 4);
  put(4, 2);
  put(16, 2);
  wave += "data";
  put(dataBytes, 4);
  return wave + std::string(dataBytes, '\0');
}

TEST_F(SoundDevice, SoundThatCannotBeDecodedIsLoggedInAFrameThatFollowsAndGivesSilence) {
  const std::string whole = dataFolder + "/whole.wav";
  std::ofstream(whole, std::ios::binary) << Wave(100);
  const std::optional<Clip> clip = LoadClip(whole);
  ASSERT_TRUE(clip) << "the damaged files below fail for what they lack, not for their header";
  EXPECT_EQ(clip->Frames(), 100u);

  const std::pair<const char*, std::string> damaged[] = {{"broken.wav", "RIFF, and nothing after"},
                                                         {"empty.wav", Wave(0)}};
  for (const auto& [file, content] : damaged) {
    SCOPED_TRACE(file);
    const std::string path = dataFolder + "/" + file;
    std::ofstream(path, std::ios::binary) << content;
    // As an effect, which is decoded on the game's thread.
    EXPECT_FALSE(LoadClip(path));
    EXPECT_TRUE(TakeError(file));
    // As music, whatever it is asked for as. The decoding thread cannot log; the failure is told in one of
    // the next frames, with no further call into the sound.
    mixer.UseDevice(AudioDevice::Open(
        [path](const std::string&, std::string& error) { return DecodeClip(path, error); }));
    mixer.PlayMusic("home", 1);
    bool isLogged = false;
    for (int tries = 0; tries < 500 && !isLogged; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Step();
      isLogged = TakeError(file);
    }
    EXPECT_TRUE(isLogged);
  }
  EXPECT_FALSE(IsAudible());
}

TEST_F(SoundDevice, MusicIsDecodedAfterPlayMusicHasReturnedAndOffTheCallingThread) {
  // The decode waits until the call that asked for it has returned, which on the calling thread it never
  // could: it gives up after a while, so that such a build fails rather than hangs.
  std::mutex guard;
  std::condition_variable returned;
  bool hasReturned = false;
  std::promise<std::pair<bool, std::thread::id>> decoded;
  const AudioDevice::Decoder waitForReturn = [&](const std::string&, std::string&) -> std::optional<Clip> {
    std::unique_lock lock(guard);
    const bool hasWaited = returned.wait_for(lock, std::chrono::seconds(2), [&] { return hasReturned; });
    decoded.set_value({hasWaited, std::this_thread::get_id()});
    return Clip{std::vector<std::int16_t>(std::size_t{2} * MixBus::kSampleRate, 8000)};
  };
  mixer.UseDevice(AudioDevice::Open(waitForReturn));
  mixer.PlayMusic("home", 1);
  {
    const std::scoped_lock lock(guard);
    hasReturned = true;
  }
  returned.notify_one();

  std::future<std::pair<bool, std::thread::id>> seen = decoded.get_future();
  ASSERT_EQ(seen.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  const auto [hasWaited, thread] = seen.get();
  EXPECT_TRUE(hasWaited) << "decoded before PlayMusic returned";
  EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_TRUE(IsAudible());
}

TEST_F(SoundDevice, TheOldMusicPlaysOnUntilTheNewOneIsDecoded) {
  // Two levels that the output shows apart. The new music's decode is held until the test lets it go, or
  // gives up after a while, so that a fault fails rather than hangs.
  constexpr std::int16_t kOldLevel = 8000;
  constexpr std::int16_t kNewLevel = -6000;
  std::mutex guard;
  std::condition_variable released;
  bool isReleased = false;
  const AudioDevice::Decoder holdTheNewOne = [&](const std::string& path,
                                                 std::string&) -> std::optional<Clip> {
    if (path == "new") {
      std::unique_lock lock(guard);
      released.wait_for(lock, std::chrono::seconds(10), [&] { return isReleased; });
    }
    return Clip{std::vector<std::int16_t>(kSecondOfSamples, path == "new" ? kNewLevel : kOldLevel)};
  };
  std::unique_ptr<AudioDevice> device = AudioDevice::Open(holdTheNewOne);
  ASSERT_TRUE(device);
  device->PlayMusic("old", 1);
  const std::size_t asked = SamplesOnceThere(0, kOldLevel).size();
  ASSERT_NE(asked, 0u) << "the old music never reached its level";
  device->PlayMusic("new", 1);
  // Well past a music's fade and the buffers that were already on their way.
  const std::vector<std::int16_t> held = SamplesOnceThere(asked + kSecondOfSamples);
  ASSERT_FALSE(held.empty());
  const auto lastHalfSecond = std::span(held).last(kSecondOfSamples / 2);
  EXPECT_TRUE(std::ranges::all_of(lastHalfSecond, [](std::int16_t sample) { return sample == kOldLevel; }))
      << "the old music gave way before the new one was decoded";
  {
    const std::scoped_lock lock(guard);
    isReleased = true;
  }
  released.notify_one();
  EXPECT_FALSE(SamplesOnceThere(held.size(), kNewLevel).empty()) << "the new music never took over";
}

TEST_F(SoundDevice, TheEndedMusicFallsSilentWhenTheOneAskedForCannotStart) {
  // What the game does on leaving a scene: it ends the scene's music and asks for the next one's, which here
  // never plays. Only the decode of "game" fails; every other music plays at one level.
  static constexpr std::int16_t kOldLevel = 8000;
  struct Case {
    const char* name;
    const char* asked;
    const char* logged;
  };
  const Case cases[] = {
      {"a music that cannot be decoded", "game", "game cannot be decoded"},
      {"a row whose file is not among the sounds", "broken", "no music \"no_such_clip\" among the sounds"},
  };
  FixtureTables::Install("music", "ID,Filename,Volume\nhome,home,1\ngame,game,1\nbroken,no_such_clip,1\n");
  const AudioDevice::Decoder failTheGamesMusic = [](const std::string& path,
                                                    std::string& error) -> std::optional<Clip> {
    if (path.find("/game.") == std::string::npos)
      return Clip{std::vector<std::int16_t>(kSecondOfSamples, kOldLevel)};
    error = "game cannot be decoded";
    return std::nullopt;
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A device of the case's own, which writes its output afresh.
    mixer.UseDevice(nullptr);
    std::filesystem::remove(output);
    mixer.UseDevice(AudioDevice::Open(failTheGamesMusic));
    AudioManager::ChangeBGM("home");
    Step();
    const std::size_t asked = SamplesOnceThere(0, kOldLevel).size();
    ASSERT_NE(asked, 0u) << "the old music never reached its level";
    AudioManager::EndBGM("home");
    AudioManager::ChangeBGM(test.asked);
    Step();
    // Well past a music's fade and the buffers that were already on their way.
    const std::vector<std::int16_t> after = SamplesOnceThere(asked + 2 * kSecondOfSamples);
    ASSERT_FALSE(after.empty());
    const auto lastHalfSecond = std::span(after).last(kSecondOfSamples / 2);
    EXPECT_EQ(std::ranges::count(lastHalfSecond, 0), std::ssize(lastHalfSecond))
        << "the ended music plays on";
    EXPECT_TRUE(WaitUntil([&] { return HasLogged(test.logged); }));
    EXPECT_TRUE(TakeError(test.logged));
    AudioManager::StopBGM();
  }
}

TEST_F(SoundDevice, WithoutOneTheSoundIsNotShutDownInTheFrameThatLookedForIt) {
  // The driver starts, but no device opens: its file cannot be made.
  setenv("SDL_DISKAUDIOFILE", (dataFolder + "/no such folder/output.raw").c_str(), 1);
  for (int tries = 0; tries < 2; ++tries) {
    EXPECT_EQ(AudioDevice::Open(), nullptr);
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO));
  }
}

TEST_F(SoundDevice, WithoutOneClipLengthsStillHold) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_EQ(mixer.PlayEffect("voice_3s", 1), 3);
  EXPECT_TRUE(HasLogged("playing without sound"));
}

}  // namespace
}  // namespace qingya
