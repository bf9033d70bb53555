/*
 * Drives AudioMgr on a manual clock with short WAV files written into a package folder for each
 * test. A play call returns an int id, and AudioUnit::GetAudioUnitByID gives the unit behind it
 * for as long as that id is in use. Clips load over several frames, so a test has to step the
 * runtime before it looks at a source or counts time. End times are checked as windows around the
 * clip length plus 0.2 s. The last test needs no runtime and checks the clip list alone.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Preferences.h"
#include "framework/resources/audio/AudioClipData.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/resources/audio/AudioUnit.h"
#include "tests/engine/audio/AudioTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::AudioMgr;
using Morvik::AudioUnit;

// The names leave out the .wav extension of the files. The lengths are those passed to Wav in the
// constructor, and the timing checks rest on them: beep ends 1.2 s after it starts.
constexpr const char* kBeep = "Resources/Sounds/beep";       // 1.0 s
constexpr const char* kRipe = "Resources/Sounds/ripe";       // 0.3 s
constexpr const char* kMusic = "Resources/Sounds/Music_Bg";  // 2.0 s

// Each test gets its own package folder with three sounds and one text file, and a runtime whose
// frames are 10 ms long.
class AudioMgrTest : public testing_support::RuntimeTest {
protected:
    AudioMgrTest() {
        auto sounds = data_dir() / "package" / "Resources" / "Sounds";
        std::filesystem::create_directories(sounds);
        Write(sounds / "beep.wav", audio_test::Wav(1.0));
        Write(sounds / "ripe.wav", audio_test::Wav(0.3));
        Write(sounds / "Music_Bg.wav", audio_test::Wav(2.0));
        // A file that exists but holds no audio, for the case where an asset is found and is not a
        // clip.
        std::ofstream(sounds / "notes.txt") << "not a sound";
        runtime().application().set_package_path(data_dir() / "package");
        // Short frames keep the loading wait small: five frames are 0.05 s, well inside the
        // margins of the timing checks.
        clock().set_frame_step(0.01);
    }

    // Binary mode keeps the bytes as they are on every platform. The stream is a temporary, so the
    // file is closed when the statement ends, before anything loads it.
    static void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Plays and waits (a few frames) until the clip has loaded; the time
    // the end timer started from is then at most a few frames back.
    int PlayLoaded(const std::string& name, bool loop, Morvik::Run<int> onFinish = nullptr) {
        // The id is returned even if the load failed during the wait and the unit is already
        // released; the test on failing clips depends on that.
        int id = AudioMgr::S()->PlaySound(name, loop, std::move(onFinish));
        for (int i = 0; i < 5; ++i) step();
        return id;
    }

    // True as long as the id names a unit, so also for a paused or muted sound. It does not tell
    // whether anything is heard.
    bool Playing(int id) { return AudioUnit::GetAudioUnitByID(id) != nullptr; }
};

// The end comes from a timer and not from the source, so a muted sound still finishes and calls
// back. The timer runs 1.0 + 0.2 = 1.2 s.
TEST_F(AudioMgrTest, ASoundEndsAfterItsLengthAndAFifthOfASecondEvenWhenSoundIsOff) {
    AudioMgr* audio = AudioMgr::S();
    audio->set_isSoundEnable(false);
    std::vector<int> finished;
    int id = PlayLoaded(kBeep, false, [&](int unit) { finished.push_back(unit); });
    ASSERT_GT(id, 0);
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    ASSERT_TRUE(unit && unit->audioSource());
    EXPECT_FALSE(unit->audioSource()->enabled());
    EXPECT_FALSE(unit->audioSource()->is_playing());  // nothing is heard

    // With the loading frames at most 1.15 s have passed here, less than 1.2 s. The next 0.2 s
    // bring it to at least 1.3 s, so the end must have come.
    advance(1.1, 0.01);
    EXPECT_TRUE(finished.empty());
    advance(0.2, 0.01);
    EXPECT_EQ(finished, std::vector<int>{id});
    EXPECT_FALSE(Playing(id));
    EXPECT_FALSE(audio->Stop(id));  // the id names nothing any more
}

TEST_F(AudioMgrTest, PauseAndResumeKeepTheRemainingTime) {
    AudioMgr* audio = AudioMgr::S();
    int finished = 0;
    int id = PlayLoaded(kBeep, false, [&](int) { ++finished; });
    advance(0.5, 0.01);
    ASSERT_TRUE(audio->Pause(id));
    EXPECT_FALSE(AudioUnit::GetAudioUnitByID(id)->audioSource()->is_playing());
    // Far longer than the whole sound: a timer that kept running through the pause would end it
    // here.
    advance(10, 0.1);
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(audio->Resume(id));
    EXPECT_TRUE(AudioUnit::GetAudioUnitByID(id)->audioSource()->is_playing());
    advance(0.6, 0.01);  // about 0.7 s were left
    EXPECT_EQ(finished, 0);
    advance(0.2, 0.01);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Playing(id));
}

// A paused loop must keep the rest of its current round and then return to full rounds. With 0.2 s
// played and 1.0 s left, the ends come 1.0, 2.2 and 3.4 s after the resume. The next would be at
// 4.6 s, so the 4 s advanced below hold exactly three.
TEST_F(AudioMgrTest, ALoopPausedASecondBeforeItsEndEndsASecondAfterTheResumeAndThenEveryLength) {
    AudioMgr* audio = AudioMgr::S();
    std::vector<double> ends;
    int id = audio->PlaySound(kBeep, true, [&](int) { ends.push_back(clock().realtime_since_startup()); });
    // Its end timer starts in the frame the source starts playing.
    for (int i = 0; i < 10 && !AudioUnit::GetAudioUnitByID(id)->audioSource(); ++i) step();
    // Two waits in this order, because is_playing() can only be asked once the unit has a source.
    // Both give up after ten frames, and the ASSERT below catches a sound that did not start.
    for (int i = 0; i < 10 && !AudioUnit::GetAudioUnitByID(id)->audioSource()->is_playing(); ++i) step();
    ASSERT_TRUE(AudioUnit::GetAudioUnitByID(id)->audioSource()->is_playing());
    advance(0.2, 0.01);  // 1 s before the first end at 1.2 s
    ASSERT_TRUE(audio->Pause(id));
    advance(5, 0.1);
    EXPECT_TRUE(ends.empty());
    double resumed = clock().realtime_since_startup();
    ASSERT_TRUE(audio->Resume(id));
    advance(4, 0.01);
    ASSERT_EQ(ends.size(), 3u);
    // The tolerance is two and a half frames of 10 ms, since an end can only be noticed on a
    // frame.
    EXPECT_NEAR(ends[0] - resumed, 1.0, 0.025);
    EXPECT_NEAR(ends[1] - ends[0], 1.2, 0.025);
    EXPECT_NEAR(ends[2] - ends[1], 1.2, 0.025);
    EXPECT_TRUE(Playing(id));  // a loop goes on
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(id)->playCount(), 3);
    EXPECT_TRUE(audio->Stop(id));
    EXPECT_FALSE(Playing(id));
}

TEST_F(AudioMgrTest, TheSameMusicTwiceChangesNothing) {
    AudioMgr* audio = AudioMgr::S();
    int first = audio->PlayBg(kMusic, true, nullptr, -1);
    step(3);
    // Asking for the track that is already playing returns its id and does not restart it.
    int second = audio->PlayBg(kMusic, true, nullptr, -1);
    EXPECT_GT(first, 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(audio->GetBGID(), first);
    AudioUnit* music = AudioUnit::GetAudioUnitByID(first);
    ASSERT_TRUE(music && music->audioSource());
    EXPECT_TRUE(music->audioSource()->is_playing());
    EXPECT_FALSE(music->usedCache());

    // Another track gets a new id; the music unit is the same.
    int other = audio->PlayBg(kBeep);
    // An id stands for one playback, not for a unit: the new track has its own id while the unit
    // pointer is unchanged.
    EXPECT_NE(other, first);
    EXPECT_EQ(AudioUnit::GetAudioUnitByID(other), music);
}

// PlaySoundShoot returns the running id when the name is already in use. PlaySoundSingleton with
// false refuses with -1, and with true stops the old sound and starts a new one. Both look at the
// same names, so the sound started by the first blocks the second.
TEST_F(AudioMgrTest, SingleInstanceSounds) {
    AudioMgr* audio = AudioMgr::S();
    int shootWhileLoading = audio->PlaySoundShoot(kBeep);
    ASSERT_GT(shootWhileLoading, 0);
    EXPECT_EQ(audio->PlaySoundShoot(kBeep), shootWhileLoading);  // still loading: nothing changes
    step(5);
    EXPECT_EQ(audio->PlaySoundShoot(kBeep), shootWhileLoading);

    EXPECT_EQ(audio->PlaySoundSingleton(kBeep, false), -1);
    int replaced = audio->PlaySoundSingleton(kBeep, true);
    EXPECT_GT(replaced, shootWhileLoading);
    EXPECT_FALSE(Playing(shootWhileLoading));
    EXPECT_TRUE(Playing(replaced));

    // Once it has ended, the name is free again.
    advance(1.5, 0.05);
    EXPECT_FALSE(Playing(replaced));
    EXPECT_GT(audio->PlaySoundSingleton(kBeep, false), replaced);
    EXPECT_EQ(m_log.count("WTF"), 0);
}

TEST_F(AudioMgrTest, SwitchesAreSavedAtOnceAndReadAtTheNextStart) {
    AudioMgr* audio = AudioMgr::S();
    int music = audio->PlayBg(kMusic);
    // The five frames waited here also load the music started on the line before, so both units
    // have a source when the switches change.
    int sound = PlayLoaded(kBeep, false);
    audio->set_isSoundEnable(false);
    audio->set_isMusicEnable(false);
    EXPECT_FALSE(AudioUnit::GetAudioUnitByID(music)->audioSource()->enabled());
    EXPECT_FALSE(AudioUnit::GetAudioUnitByID(sound)->audioSource()->enabled());

    // On disk already, before any quit.
    std::ifstream in(engine::Preferences::store().file_path());
    std::string saved((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(saved.find(AudioMgr::SOUND_STATE_RECORD_KEY), std::string::npos);
    EXPECT_NE(saved.find(AudioMgr::MUSIC_STATE_RECORD_KEY), std::string::npos);

    // The switches are independent: music comes back on while the sound source stays disabled.
    audio->set_isMusicEnable(true);
    EXPECT_TRUE(AudioUnit::GetAudioUnitByID(music)->audioSource()->enabled());
    EXPECT_TRUE(AudioUnit::GetAudioUnitByID(music)->audioSource()->is_playing());  // plays again
    EXPECT_FALSE(AudioUnit::GetAudioUnitByID(sound)->audioSource()->enabled());
    // Switched off again so that both stored values are 0 when the new runtime reads them.
    audio->set_isMusicEnable(false);

    // A restart on the same data folder.
    m_runtime.reset();
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = data_dir();
    m_runtime = std::make_unique<engine::Runtime>(std::move(options));
    // The default passed is 1, so a 0 can only come from the stored value.
    EXPECT_EQ(engine::Preferences::get_int(AudioMgr::SOUND_STATE_RECORD_KEY, 1), 0);
    EXPECT_EQ(engine::Preferences::get_int(AudioMgr::MUSIC_STATE_RECORD_KEY, 1), 0);
    AudioMgr* restarted = AudioMgr::S();
    EXPECT_FALSE(restarted->isSoundEnable());
    EXPECT_FALSE(restarted->isMusicEnable());
}

TEST_F(AudioMgrTest, ClipsThatDoNotLoadReleaseTheirUnit) {
    AudioMgr* audio = AudioMgr::S();
    // An empty name is refused at once with -1. A path that does not load still gets an id first,
    // and its unit is released when loading fails.
    EXPECT_EQ(audio->PlaySound(""), -1);
    int notClip = PlayLoaded("Resources/Sounds/notes", false);
    int missing = PlayLoaded("Resources/Sounds/nothing", false);
    EXPECT_FALSE(Playing(notClip));
    EXPECT_FALSE(Playing(missing));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Asset Is Invalid AudioClip:Resources/Sounds/notes"), 1);

    // Two ids that have ended and one that was not handed out by this test: each control call
    // answers false and leaves everything alone.
    for (int id : {notClip, missing, 123456}) {
        EXPECT_FALSE(audio->Pause(id));
        EXPECT_FALSE(audio->Resume(id));
        EXPECT_FALSE(audio->SetVolume(id, 0.5f));
        EXPECT_FALSE(audio->SetPitch(id, 2));
        EXPECT_FALSE(audio->SetOnFinishListener(id, nullptr));
    }
}

TEST_F(AudioMgrTest, VolumeAndPitchGoToTheSourceAndAreResetForTheNextSound) {
    AudioMgr* audio = AudioMgr::S();
    int id = PlayLoaded(kRipe, false);
    ASSERT_TRUE(audio->SetVolume(id, 0.25f));
    ASSERT_TRUE(audio->SetPitch(id, 1.5f));
    engine::AudioSource* source = AudioUnit::GetAudioUnitByID(id)->audioSource();
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.5f);
    ASSERT_TRUE(audio->Stop(id));
    // The source stays with its unit after Stop, which is why the pointer can still be read.
    // Volume and pitch go back to 1 and the clip is dropped, so the next sound does not inherit
    // 0.25 and 1.5.
    EXPECT_FLOAT_EQ(source->volume(), 1);
    EXPECT_FLOAT_EQ(source->pitch(), 1);
    EXPECT_FALSE(source->clip());
}

TEST_F(AudioMgrTest, ALimitOnMadeUnitsStopsNewSounds) {
    AudioMgr* audio = AudioMgr::S();
    audio->set_maxPlaySoundCount(-1);  // the current value: nothing changes
    audio->set_maxPlaySoundCount(-2);  // no unit is made any more; idle ones are still used
    EXPECT_EQ(audio->maxCacheSoundCount(), 5);
    int refused = 0;
    std::vector<int> ids;
    // How many idle units the pool holds is not known here, so the loop plays until the first
    // refusal, with 20 as its bound. No frame runs in between, so no sound ends and hands its unit
    // back.
    for (int i = 0; i < 20 && refused == 0; ++i) {
        int id = audio->PlaySound(kRipe);
        if (id < 0) {
            ++refused;
        } else {
            ids.push_back(id);
        }
    }
    EXPECT_EQ(refused, 1);
    EXPECT_LT(ids.size(), 20u);
    // The limit counts every unit ever made; allow one more.
    int made = Morvik::ObjectPool<AudioUnit>::S()->createCount();
    // The loop has used up the idle units, so a limit one above the number made allows exactly one
    // more sound. The cache size follows the limit but does not go below 5.
    audio->set_maxPlaySoundCount(made + 1);
    EXPECT_EQ(audio->maxCacheSoundCount(), std::max(5, made + 1));
    EXPECT_GT(audio->PlaySound(kRipe), 0);
    EXPECT_EQ(audio->PlaySound(kRipe), -1);
}

TEST(AudioClipDataTest, ListsMapsAndSorting) {
    auto clip = [](const char* name) { return engine::AudioClip::from_bytes(name, audio_test::Wav(0.1)); };
    Morvik::AudioClipData data;
    EXPECT_TRUE(data.isEmpty());
    EXPECT_FALSE(data.GetRandomClip());
    data.set_audioClipList({clip("step_10"), clip("step_2"), clip("step_1")});
    EXPECT_EQ(data.Find("step_2")->name(), "step_2");
    EXPECT_FALSE(data.Find("step_3"));
    // Sorting goes by the number in the name: step_1, step_2, step_10. Plain text order would put
    // step_10 second.
    data.SortAsFileName();
    EXPECT_EQ(data.GetAudioClip(0)->name(), "step_1");
    EXPECT_EQ(data.GetAudioClip(2)->name(), "step_10");
    // Three clips have the indexes 0 to 2; an index past the end gives null.
    EXPECT_FALSE(data.GetAudioClip(3));
    EXPECT_TRUE(data.GetRandomClip());

    Morvik::AudioClipData fresh;
    fresh.set_audioClipList({clip("old")});
    // A null clip is ignored and does not count as the first add.
    fresh.AddAudioClip(nullptr);
    fresh.AddAudioClip(clip("a_1"));  // the first add starts a new list
    // A different clip object with a name already in the list. It is not added, so the size stays
    // 1; "old" went when the new list was started.
    fresh.AddAudioClip(clip("a_1"));
    ASSERT_EQ(fresh.audioClipList().size(), 1u);
    EXPECT_EQ(fresh.audioClipList()[0]->name(), "a_1");
    fresh.ClearAllData();
    EXPECT_TRUE(fresh.isEmpty());
}

}  // namespace
