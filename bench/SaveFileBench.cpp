// Save and load of one enciphered save file holding a 100 KB record, through
// the data-class handler (JSON writer, AES, Base64, temporary file, fsync,
// rename), plus the in-memory part alone to show where the time goes.
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/scene/Runtime.h"
#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/SerializeHelper.h"

namespace {

// One element of the record's list, with integer, 64-bit, float, bool and string members so that
// the JSON writer and reader meet each of these kinds.
struct CropSlot : Morvik::DataDirtyHandler {
    int m_Id = 0;
    int m_CropId = 0;
    std::int64_t m_PlantTime = 0;
    float m_Speed = 1;
    bool m_HasWorm = false;
    std::string m_Name;
    static const Morvik::FieldTable<CropSlot>& Fields() {
        // Pairs each stored name with a member pointer. A member left out of this table would not
        // be described to the serializer. The table is built once, on the first call, and shared
        // by all slots.
        static const Morvik::FieldTable<CropSlot> table{
            {"m_Id", &CropSlot::m_Id},
            {"m_CropId", &CropSlot::m_CropId},
            {"m_PlantTime", &CropSlot::m_PlantTime},
            {"m_Speed", &CropSlot::m_Speed},
            {"m_HasWorm", &CropSlot::m_HasWorm},
            {"m_Name", &CropSlot::m_Name},
        };
        return table;
    }
};

// The record that is saved: a scalar, a list of nested slots and an integer-keyed map, so the
// nested and container paths are measured as well.
struct BenchFarmData : Morvik::IDataClass {
    static constexpr std::string_view TYPE_NAME = "Tallowin.Bench.FarmData";
    int m_Coin = 0;
    std::vector<CropSlot> m_Slots;
    std::map<int, int> m_Warehouse;
    static const Morvik::FieldTable<BenchFarmData>& Fields() {
        static const Morvik::FieldTable<BenchFarmData> table{
            {"m_Coin", &BenchFarmData::m_Coin},
            {"m_Slots", &BenchFarmData::m_Slots},
            {"m_Warehouse", &BenchFarmData::m_Warehouse},
        };
        return table;
    }
};

class BenchFarmMgr : public Morvik::DataClassHandler<BenchFarmData> {
public:
    // Static, so it outlives any single record that Fill points at it.
    static inline Morvik::DataDirtyRecorder s_Recorder;
};

// Fills the record until its JSON text is about 100 KB.
void Fill(BenchFarmData& data) {
    // The fixed seed makes the same record on every run, which keeps file sizes and timings
    // comparable.
    std::mt19937 random(7);
    // The size is checked once per batch of 50 slots, so the text ends at or a little over 102,400
    // bytes. Serializing the whole record for each check is slow, but it happens only during
    // set-up.
    for (int i = 0; Morvik::SerializeHelper::ToJsonText(data).size() < 100 * 1024; ++i) {
        for (int k = 0; k < 50; ++k) {
            CropSlot slot;
            // Ids run on across batches without repeating: i = 2 and k = 3 give 103. Each slot
            // therefore adds a new warehouse entry instead of overwriting one.
            slot.m_Id = i * 50 + k;
            slot.m_CropId = static_cast<int>(random() % 40);
            slot.m_PlantTime = 1767225600000 + static_cast<std::int64_t>(random() % 100000000);
            slot.m_Speed = static_cast<float>(random() % 100) / 10.0f;
            slot.m_HasWorm = random() % 5 == 0;
            slot.m_Name = "麦田" + std::to_string(slot.m_Id);
            data.m_Warehouse[slot.m_Id] = static_cast<int>(random() % 1000);
            data.m_Slots.push_back(std::move(slot));
        }
    }
    data.SetDirtyRecorder(&BenchFarmMgr::s_Recorder);
}

class SaveFileFixture {
public:
    // The process id keeps two benchmark processes running at once out of each other's folder. The
    // runtime comes first because it sets the data folder, then the record is loaded, filled and
    // written once, so a load benchmark has a file to read.
    SaveFileFixture()
        : m_Folder(std::filesystem::temp_directory_path() / ("tallowin-bench-" + std::to_string(::getpid()))) {
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        options.data_dir = m_Folder;
        m_Runtime = std::make_unique<engine::Runtime>(std::move(options));
        BenchFarmMgr::Load();
        Fill(*BenchFarmMgr::data());
        BenchFarmMgr::Save(true);
    }
    // The record is unloaded while the runtime still exists, and the folder goes last. A later
    // fixture in this process has the same path, so a file left behind would be loaded into it.
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~SaveFileFixture() {
        BenchFarmMgr::Unload();
        m_Runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }

private:
    std::filesystem::path m_Folder;
    std::unique_ptr<engine::Runtime> m_Runtime;
};

void SaveRecord100KB(benchmark::State& state) {
    SaveFileFixture fixture;
    int coin = 0;
    for (auto _ : state) {
        // A new coin value and the dirty mark precede every save, so each iteration has a real
        // change to write.
        BenchFarmMgr::data()->m_Coin = ++coin;
        BenchFarmMgr::data()->SetDataDirty();
        if (!BenchFarmMgr::Save(false)) state.SkipWithError("save failed");
    }
    // Counts the size of the file on disk, not of the JSON text, so the rate is in enciphered
    // bytes. It is read after the loop, once the last save has been made.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(BenchFarmMgr::dataFilePath())));
}
BENCHMARK(SaveRecord100KB)->Unit(benchmark::kMillisecond);

void LoadRecord100KB(benchmark::State& state) {
    SaveFileFixture fixture;
    for (auto _ : state) {
        // Unloading first makes each iteration load anew. The loop ends with a loaded record,
        // which the check below reads and the fixture's destructor unloads.
        BenchFarmMgr::Unload();
        BenchFarmMgr::Load();
        benchmark::DoNotOptimize(BenchFarmMgr::data());
    }
    if (BenchFarmMgr::data()->m_Slots.empty()) state.SkipWithError("load failed");
}
BENCHMARK(LoadRecord100KB)->Unit(benchmark::kMillisecond);

// The same work without the file: JSON text and cipher only.
void EncodeRecord100KB(benchmark::State& state) {
    SaveFileFixture fixture;
    for (auto _ : state) {
        auto content =
            Morvik::SerializeHelper::EncodeContent(Morvik::SerializeHelper::ToJsonText(*BenchFarmMgr::data()), true);
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(EncodeRecord100KB)->Unit(benchmark::kMillisecond);

void DecodeRecord100KB(benchmark::State& state) {
    SaveFileFixture fixture;
    // Encoded once before the loop, so only deciphering and JSON reading are timed.
    std::string content =
        *Morvik::SerializeHelper::EncodeContent(Morvik::SerializeHelper::ToJsonText(*BenchFarmMgr::data()), true);
    for (auto _ : state) {
        auto text = Morvik::SerializeHelper::DecodeContent(content, true);
        auto record = Morvik::SerializeHelper::FromJsonText<BenchFarmData>(*text);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(DecodeRecord100KB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
