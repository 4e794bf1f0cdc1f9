/*
 * Checks how the audio manager turns names from the music table and the saved options into effects
 * and background music on the mixer. Effects play at once and are caught by a listener, whereas a
 * change of music is only noted and reaches the mixer in the next frame. That delay lets an old
 * piece cross into a new one, so the music tests watch both the name asked for and the one
 * playing, before and after a step.
 */
#include "platform/AudioManager.h"

#include "data/records/AccountRecords.h"
#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"
#include "support/FixtureTables.h"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;
using testing::Pair;

class Sound : public EngineTest {
 protected:
  Sound() {
    // "line" has a clip of two seconds at half volume, and "broken" names a clip that does not
    // exist.
    FixtureTables::Install("music",
                           "ID,Filename,Volume\n"
                           "line,voice_2s,0.5\nbroken,no_such_clip,1\nhome,home,1\ngame,game,1\n");
    Mixer::Instance().onEffect.Add(
        [this](const std::string& key, float volume) { played.emplace_back(key, volume); });
  }

  void LoadEffects() {
    AudioManager::LoadSFXMusic();
    Step();
  }

  // Runs the frame in which the latest request takes effect, then reads what the mixer plays.
  const std::string& MusicInNextFrame() {
    Step();
    return Mixer::Instance().Music();
  }

  OptionsData& options = OptionsDataManager::Data();
  std::vector<std::pair<std::string, float>> played;
};

TEST_F(Sound, EffectPlaysAtItsRowsShareOfTheSavedVolumeAndTellsItsLength) {
  options.SoundVolume = 60;
  LoadEffects();
  EXPECT_FLOAT_EQ(AudioManager::Play("line"), 2);
  // The saved 60% times the row's 0.5 gives 0.3. The value returned by Play is the length in
  // seconds.
  EXPECT_THAT(played, ElementsAre(Pair("voice_2s", FloatEq(0.3f))));
}

TEST_F(Sound, EffectIsSilentBeforeLoadingWithoutAClipAndWhenSwitchedOff) {
  EXPECT_EQ(AudioManager::Play("line"), 0);
  LoadEffects();
  EXPECT_EQ(AudioManager::Play("broken"), 0);
  EXPECT_TRUE(HasLogged("空的剪辑no_such_clip"));
  // An empty name is refused quietly and plays nothing, unlike a name without a row in the next
  // test.
  EXPECT_EQ(AudioManager::Play(""), 0);
  options.IsSound = false;
  EXPECT_EQ(AudioManager::Play("line"), 0);
  EXPECT_THAT(played, IsEmpty());
}

TEST_F(Sound, NameWithoutARowPlaysItsOwnClipButHasNoLength) {
  LoadEffects();
  EXPECT_EQ(AudioManager::Play("button"), 0);
  EXPECT_TRUE(HasLogged("空的信息"));
  // Without a row the name itself serves as the clip, at full volume. The length returned is 0
  // although a sound was played.
  EXPECT_THAT(played, ElementsAre(Pair("button", 1)));
}

TEST_F(Sound, OnlyTheLatestMusicRequestPlays) {
  AudioManager::ChangeBGM("home");
  AudioManager::ChangeBGM("game");
  EXPECT_EQ(MusicInNextFrame(), "game");

  AudioManager::ChangeBGM("home");
  // Stopping also drops a request that has not reached its frame yet, so "home" does not start. It
  // can be asked for again afterwards.
  AudioManager::StopBGM();
  EXPECT_EQ(MusicInNextFrame(), "");
  AudioManager::ChangeBGM("home");
  EXPECT_EQ(MusicInNextFrame(), "home");
}

TEST_F(Sound, EndingTheOldMusicLetsItPlayOnUntilTheNewOneTakesOver) {
  AudioManager::ChangeBGM("home");
  Step();
  AudioManager::ChangeBGM("game");
  AudioManager::EndBGM("home");
  EXPECT_EQ(Mixer::Instance().Music(), "home") << "stopped before the new music could cross with it";
  EXPECT_EQ(MusicInNextFrame(), "game");
  // "home" is no longer current, so ending it once more must not touch "game".
  AudioManager::EndBGM("home");
  EXPECT_EQ(AudioManager::NowBGM(), "game");
  EXPECT_EQ(MusicInNextFrame(), "game");

  AudioManager::EndBGM("game");
  EXPECT_EQ(AudioManager::NowBGM(), "");
  EXPECT_EQ(MusicInNextFrame(), "") << "with nothing asked for, it fades out alone";
}

TEST_F(Sound, TheEndedMusicCrossesWithTheOneAskedForInTheSameFrameWhicheverComesFirst) {
  for (const bool isEndedFirst : {true, false}) {
    SCOPED_TRACE(isEndedFirst ? "ended first" : "asked for first");
    AudioManager::StopBGM();
    AudioManager::ChangeBGM("home");
    Step();
    // The two calls may come in either order within a frame. In both cases "home" has to last
    // until the step, where "game" takes over.
    if (isEndedFirst) AudioManager::EndBGM("home");
    AudioManager::ChangeBGM("game");
    if (!isEndedFirst) AudioManager::EndBGM("home");
    EXPECT_EQ(Mixer::Instance().Music(), "home") << "stopped before the new music could cross with it";
    EXPECT_EQ(AudioManager::NowBGM(), "game");
    EXPECT_EQ(MusicInNextFrame(), "game");
  }
}

TEST_F(Sound, TheEndedMusicFadesOutWhenTheOneAskedForCannotStart) {
  AudioManager::ChangeBGM("home");
  Step();
  // Neither a row nor a sound: nothing is asked of the mixer, which would otherwise stop the old music
  // itself.
  AudioManager::ChangeBGM("no_such_music");
  AudioManager::EndBGM("home");
  EXPECT_EQ(MusicInNextFrame(), "") << "the ended music would play on for good";
}

TEST_F(Sound, MusicAskedForWhileSwitchedOffIsCurrentAndCanBeResumed) {
  options.IsMusic = false;
  // With music switched off the request makes "home" current without playing it. Asking for the
  // same name again changes nothing, so silence remains until ResumeBGM, where an empty name
  // resumes the current music.
  AudioManager::ChangeBGM("home");
  AudioManager::StopBGM();
  options.IsMusic = true;
  AudioManager::ChangeBGM("home");
  EXPECT_EQ(MusicInNextFrame(), "");

  AudioManager::ResumeBGM("");
  EXPECT_EQ(MusicInNextFrame(), "home");
}

TEST_F(Sound, VolumeSetWhileMusicIsStoppedWaitsUntilItResumes) {
  options.MusicVolume = 80;
  AudioManager::ChangeBGM("home");
  LoadEffects();
  AudioManager::StopBGM();
  options.MusicVolume = 25;
  AudioManager::SetMusicVolume(0.25f);
  // The mixer keeps 0.8 while nothing plays. The new 0.25 is applied only when the music resumes.
  EXPECT_FLOAT_EQ(Mixer::Instance().Volume(AudioType::BG), 0.8f);

  AudioManager::ResumeBGM("home");
  EXPECT_EQ(MusicInNextFrame(), "home");
  EXPECT_FLOAT_EQ(Mixer::Instance().Volume(AudioType::BG), 0.25f);
}

}  // namespace
}  // namespace qingya
