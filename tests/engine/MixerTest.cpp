#include "engine/audio/Mixer.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/system/Application.h"
#include "support/EngineTest.h"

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

TEST_F(SoundDevice, MusicThatCannotBeDecodedIsLoggedAndGivesSilence) {
  const std::string broken = dataFolder + "/broken.wav";
  std::ofstream(broken) << "RIFF, and nothing after";
  const std::unique_ptr<AudioDevice> device = AudioDevice::Open();
  ASSERT_TRUE(device);
  device->PlayMusic(broken, 1);
  // The decoding thread does not log; the game's thread tells of the failure at its next call.
  bool isLogged = false;
  for (int tries = 0; tries < 500 && !isLogged; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    device->SetMusicVolume(1);
    isLogged = TakeError("broken.wav");
  }
  EXPECT_TRUE(isLogged);
  EXPECT_FALSE(IsAudible());
}

TEST_F(SoundDevice, WithoutOneClipLengthsStillHold) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_EQ(mixer.PlayEffect("voice_3s", 1), 3);
  EXPECT_TRUE(HasLogged("playing without sound"));
}

}  // namespace
}  // namespace qingya
