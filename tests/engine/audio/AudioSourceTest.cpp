/*
 * These tests check how audio data is recognised and how an audio source keeps time. The format
 * tests build sound files in memory and compare the probed rate, channels and length with the
 * values used to build them. The playback tests use a fixture whose frames add no clock time, so a
 * clip moves on only by an explicit clock().advance. By default they run on the null device, and
 * two tests at the end ask for a real one through SDL's environment variables, putting the static
 * device flag back straight after use.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/audio/AudioTestHelpers.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

TEST(AudioFormatTest, LengthsFromTheHeaders) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int rate, channels;
        double length;
    };
    const Case cases[] = {
        {"wav mono 16", audio_test::Wav(0.5, 8000, 1, 16), 8000, 1, 0.5},
        {"wav stereo 8", audio_test::Wav(1.25, 11025, 2, 8), 11025, 2, 1.25},
        {"wav with odd chunk", audio_test::Wav(0.75, 8000, 1, 16, true), 8000, 1, 0.75},
        {"vorbis", audio_test::OggVorbis(88200, 44100), 44100, 2, 2.0},
    };
    // The tolerance of 1e-3 leaves room for whole frames: 1.25 s at 11025 Hz is 13781.25 frames,
    // written as 13781, which reads back as about 1.24998 s. The Vorbis length comes from the last
    // page's sample position, 88200 / 44100 = 2.0 s.
    for (const Case& c : cases) {
        auto info = engine::probe_audio(c.bytes);
        ASSERT_TRUE(info) << c.name;
        EXPECT_EQ(info->frequency, c.rate) << c.name;
        EXPECT_EQ(info->channels, c.channels) << c.name;
        EXPECT_NEAR(info->length_seconds, c.length, 1e-3) << c.name;
    }

    // A file cut short counts what is there.
    auto cut = audio_test::Wav(1.0, 8000);
    // The data chunk's header still announces 16000 bytes, so the expected 0.5 s can only come
    // from the 8000 bytes really present.
    cut.resize(cut.size() - 8000);  // half of the 16000 data bytes
    EXPECT_NEAR(engine::probe_wav(cut)->length_seconds, 0.5, 1e-3);

    for (const std::string bad : {"", "RIFF", "RIFF\x10\0\0\0WAVEjunk", "OggS", "hello world, not a sound"}) {
        std::vector<std::uint8_t> bytes(bad.begin(), bad.end());
        EXPECT_FALSE(engine::probe_audio(bytes)) << bad;
    }
}

class AudioSourceTest : public testing_support::RuntimeTest {
protected:
    // With a frame step of 0, running frames leaves the clock alone, so the times expected below
    // are exact sums of the advances.
    AudioSourceTest() { clock().set_frame_step(0); }
    std::shared_ptr<AudioClip> Clip(double seconds) { return AudioClip::from_bytes("beep", audio_test::Wav(seconds)); }
};

TEST_F(AudioSourceTest, TheDeviceIsNullUnlessTheApplicationAsksForARealOne) {
    EXPECT_FALSE(engine::AudioSystem::use_real_device());
    EXPECT_TRUE(engine::AudioSystem::get().is_null());
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnTheNullDevice) {
    auto* source = engine::GameObject::create("speaker")->add_component<AudioSource>();
    source->set_clip(Clip(1.0));
    source->play();
    EXPECT_TRUE(source->is_playing());
    clock().advance(0.6);
    EXPECT_NEAR(source->time(), 0.6, 1e-6);

    source->pause();
    EXPECT_FALSE(source->is_playing());
    EXPECT_TRUE(source->is_paused());
    clock().advance(10);  // paused time does not count
    source->unpause();
    EXPECT_TRUE(source->is_playing());
    // 0.6 + 0.39 = 0.99 s is just short of the 1.0 s clip, and the next 0.02 s takes it to 1.01 s,
    // past the end. Had the 10 paused seconds counted, the clip would be over already.
    clock().advance(0.39);
    EXPECT_TRUE(source->is_playing());
    clock().advance(0.02);
    EXPECT_FALSE(source->is_playing());

    source->set_loop(true);
    source->play();
    clock().advance(5.5);
    EXPECT_TRUE(source->is_playing());
    // Looping wraps the position at the clip's length: 5.5 s into a 1.0 s clip is five full rounds
    // plus 0.5 s.
    EXPECT_NEAR(source->time(), 0.5, 1e-6);
    source->stop();
    EXPECT_FALSE(source->is_playing());
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStops) {
    auto* source = engine::GameObject::create("speaker")->add_component<AudioSource>();
    source->set_clip(Clip(2.0));
    source->set_enabled(false);
    source->play();
    EXPECT_FALSE(source->is_playing());

    source->set_enabled(true);  // enabling plays the clip from the start
    EXPECT_TRUE(source->is_playing());
    clock().advance(1.5);
    source->game_object()->set_active(false);
    EXPECT_FALSE(source->is_playing());
    source->game_object()->set_active(true);
    // Reactivating the object starts the clip again because play-on-enable is still on. The
    // position is 0 and not the 1.5 s reached before, so deactivating stops the clip and does not
    // pause it.
    EXPECT_NEAR(source->time(), 0, 1e-9);

    source->set_play_on_enable(false);
    source->set_enabled(false);
    source->set_enabled(true);
    EXPECT_FALSE(source->is_playing());
    source->play();
    source->set_clip(Clip(2.0));  // another clip stops the one playing
    EXPECT_FALSE(source->is_playing());
    // A null clip must be accepted without a crash, and a volume above the range is clamped, here
    // from 3 to 1.
    source->play_one_shot(nullptr);
    source->set_volume(3);
    EXPECT_FLOAT_EQ(source->volume(), 1);
}

TEST_F(AudioSourceTest, SoundFilesLoadAsClips) {
    auto package = data_dir() / "package";
    std::filesystem::create_directories(package / "Resources" / "Sounds");
    auto wav = audio_test::Wav(0.25);
    // The stream is a temporary, so it is closed and its bytes are on disk at the end of this
    // statement, before anything loads the file.
    std::ofstream(package / "Resources" / "Sounds" / "ripe.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    std::ofstream(package / "Resources" / "Sounds" / "broken.wav", std::ios::binary) << "not a sound";
    runtime().application().set_package_path(package);
    engine::AudioSystem::get();  // registers the sound file types

    // The name is relative to the package's Resources folder and has no extension.
    auto clip = engine::Resources::load<AudioClip>("Sounds/ripe");
    ASSERT_TRUE(clip);
    EXPECT_STREQ(clip->kind_name(), "AudioClip");
    EXPECT_NEAR(clip->length(), 0.25, 1e-3);
    // A file with a known extension but unreadable content gives a null clip and an error in the
    // log.
    EXPECT_FALSE(engine::Resources::load<AudioClip>("Sounds/broken"));
    EXPECT_GE(m_log.count(engine::LogKind::Error, "not a sound file"), 1);
}

}  // namespace

namespace {

// The real device path, on SDL's file-writing driver: no sound card needed.
TEST_F(AudioSourceTest, TheMixerPathRunsOnAFileWritingDevice) {
    std::string file = (data_dir() / "audio.raw").string();
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // Both variables must be set before get() opens the device. The flag goes back to false before
    // the skip below can leave the test, since another test expects to find it false.
    engine::AudioSystem::set_use_real_device(true);
    engine::AudioSystem& system = engine::AudioSystem::get();
    engine::AudioSystem::set_use_real_device(false);
    ::unsetenv("SDL_AUDIODRIVER");
    if (system.is_null()) GTEST_SKIP() << "SDL has no disk audio driver here";

    auto* source = engine::GameObject::create("speaker")->add_component<AudioSource>();
    auto clip = Clip(0.5);
    source->set_clip(clip);
    source->set_volume(0.5f);
    source->play();
    EXPECT_TRUE(source->is_playing());
    source->play_one_shot(Clip(0.2));
    source->pause();
    source->unpause();
    // The clip's end follows the runtime clock even on this device: 0.6 s is past its 0.5 s, with
    // no real waiting.
    clock().advance(0.6);
    EXPECT_FALSE(source->is_playing());
    source->stop();
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(AudioSourceTest, TheDummyDriverGivesTheNullDeviceEvenWhenARealOneIsAskedFor) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioSystem::set_use_real_device(true);
    // The answer is kept in a local so that the flag and the environment are restored before it is
    // checked.
    bool null = engine::AudioSystem::get().is_null();
    engine::AudioSystem::set_use_real_device(false);
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(null);
}

}  // namespace
