// The audio command with a real clip: a plain name is a bundle asset; with
// the finish flag the step ends with the sound, without it the sound stops
// when the step ends.
#include "engine/audio/AudioSource.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/guide/GuideMgr.h"
#include "framework/resources/audio/AudioMgr.h"
#include "tests/engine/audio/AudioTestHelpers.h"
#include "tests/framework/guide/GuideTableText.h"
#include "tests/framework/resources/ResTestSupport.h"

namespace guide_test {
namespace {

class GuideAudioTest : public res_test::ResFixture {
protected:
    GuideAudioTest() {
        Morvik::GuideMgr::RegisterBuiltIns();
        ShipIndex("Assets/sounds", res_test::IndexBuilder("sounds").Bundle("sounds/guide").Asset("guide_tip"));
        const std::vector<std::uint8_t> wav = audio_test::Wav(0.5);
        ShipBundle("sounds/guide", {{"guide_tip.wav", std::string(wav.begin(), wav.end())}});
        InitRes();
        auto record = std::make_unique<Morvik::DataRecord_Default>();
        record->Init();
        Morvik::DataRecord::SetInstance(std::move(record));
        clock().set_frame_step(0.02);
    }
    ~GuideAudioTest() override {
        Morvik::TDGuideTable::Clear();
        Morvik::TDGuideStepTable::Clear();
    }
    int Playing() {
        int n = 0;
        for (auto* source : Morvik::AudioMgr::S()->game_object()->get_components<engine::AudioSource>())
            n += source->is_playing();
        return n;
    }
    bool Stored(int guideID) { return Morvik::DataRecord::S()->GetBool(Morvik::GuideMgr::GetGuideKey(guideID), false); }
};

TEST_F(GuideAudioTest, TheStepEndsWithTheSoundOrStopsIt) {
    LoadGuideTables("1\tEmptyTrigger\t\t0\t\n2\tEmptyTrigger\t\t0\t\n",
                    "10\t1\tEmptyTrigger\tPlayAudioCommand:guide_tip,1\t\t0\t0\n"
                    "20\t2\tEmptyTrigger\tPlayAudioCommand:guide_tip;DelayCommand:0.2\t\t0\t0\n");
    Morvik::GuideMgr::S()->StartGuideTrack();
    step(3);
    EXPECT_FALSE(Stored(1));
    EXPECT_FALSE(Stored(2));
    EXPECT_EQ(Playing(), 2);

    step(15);  // 0.3 s: the delay is over, its step's sound is stopped
    EXPECT_TRUE(Stored(2));
    EXPECT_FALSE(Stored(1));
    EXPECT_EQ(Playing(), 1);

    step(30);  // the clip's length and the manager's 0.2 s
    EXPECT_TRUE(Stored(1));
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(m_log.errors(), 0);
}

}  // namespace
}  // namespace guide_test
