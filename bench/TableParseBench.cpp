// Table parsing: one generated table of about 20 MB (int, float, string and
// bool columns) parsed from memory, and a start-up-sized set of 37 small
// tables read from files and parsed on the loader's worker thread.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/tables/TDTable.h"
#include "framework/resources/tables/TableMgr.h"

namespace {

// The row type shared by the large table and all the start-up tables. Its columns must stay in
// step with the header and cells that MakeTable writes.
class TDBenchCrop : public Morvik::TableRow<TDBenchCrop> {
public:
    static constexpr std::string_view NAME = "TDBenchCrop";
    int id() const { return m_Id; }
    static const Morvik::TableColumns<TDBenchCrop>& Columns() {
        // The names match the third header line of MakeTable, and each member's type matches the
        // second: int, float, string or bool.
        static const Morvik::TableColumns<TDBenchCrop> columns{
            {"Id", &TDBenchCrop::m_Id},
            {"Level", &TDBenchCrop::m_Level},
            {"Price", &TDBenchCrop::m_Price},
            {"Growth", &TDBenchCrop::m_Growth},
            {"Name", &TDBenchCrop::m_Name},
            {"Desc", &TDBenchCrop::m_Desc},
            {"Tradable", &TDBenchCrop::m_Tradable},
        };
        return columns;
    }

private:
    int m_Id = 0;
    int m_Level = 0;
    float m_Price = 0;
    float m_Growth = 0;
    std::string m_Name;
    std::string m_Desc;
    bool m_Tradable = false;
};

// The id accessor passed as the last argument gives the table its key; MakeTable numbers rows from
// 1 upward, so keys do not repeat.
class TDBenchCropTable : public Morvik::TDTable<TDBenchCropTable, TDBenchCrop, &TDBenchCrop::id> {
public:
    static constexpr std::string_view FILE_NAME = "bench_crop";
};

// Each N is a type of its own with its own TDTable base, so the 37 tables share a row layout but
// not their static members. The file name follows N, padded to two digits: 3 gives bench_03.
template <int N>
class TDBenchSmallTable : public Morvik::TDTable<TDBenchSmallTable<N>, TDBenchCrop, &TDBenchCrop::id> {
public:
    static inline const std::string FILE_NAME = Morvik::Format("bench_{0:D2}", N);
};

constexpr int kStartupTables = 37;

// Expands to one metadata entry per index, in order from 0 to 36 when called with kStartupTables.
template <int... N>
std::vector<Morvik::TDTableMetaData> StartupMetas(std::integer_sequence<int, N...>) {
    return {TDBenchSmallTable<N>::metaData()...};
}

// Clears each table type in turn through a fold over the comma operator, as types cannot be looped
// over at run time.
template <int... N>
void ClearStartup(std::integer_sequence<int, N...>) {
    (TDBenchSmallTable<N>::Clear(), ...);
}

const char* const kNames[] = {"小麦", "玉米", "胡萝卜", "南瓜", "番茄", "茄子", "辣椒", "草莓", "西瓜"};

// rows data rows of the crop layout, deterministic.
std::string MakeTable(int rows) {
    // Three header lines come before the data: display titles, column types and field names, each
    // with seven tab-separated cells.
    std::string text =
        "编号\t等级\t价格\t生长\t名称\t说明\t可交易\nint\tint\tfloat\tfloat\tstring\tstring\tbool\n"
        "Id\tLevel\tPrice\tGrowth\tName\tDesc\tTradable\n";
    std::uint32_t seed = 12345;
    // A linear congruential generator on 32-bit unsigned arithmetic, where overflow wraps by
    // definition. The seed restarts on each call, so a larger table begins with the same rows as a
    // smaller one.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 1; i <= rows; ++i) {
        text += std::to_string(i);
        text += '\t';
        text += std::to_string(next() % 100);
        text += '\t';
        // to_string writes six decimals, and cutting to six characters keeps both meaningful ones:
        // 12.34 becomes 12.340 and 5.07 becomes 5.0700. The growth cell below keeps three decimals
        // in seven characters the same way.
        text += std::to_string(next() % 10000 / 100.0).substr(0, 6);
        text += '\t';
        text += std::to_string(next() % 100000 / 1000.0).substr(0, 7);
        text += '\t';
        text += kNames[next() % 9];
        text += '\t';
        text += "在农场里种植的作物，第";
        text += std::to_string(i);
        text += "号";
        text += '\t';
        // Multiplier and increment are both odd, so the low bit flips on every call. With five
        // calls per row the flag alternates: row 1 gets 0, row 2 gets 1.
        text += (next() & 1) ? "1" : "0";
        text += '\n';
    }
    return text;
}

void BM_ParseLargeTable(benchmark::State& state) {
    Morvik::Log::set_Level(Morvik::LogLevel::Error);
    std::string text;
    int rows = 1000;
    while (true) {
        text = MakeTable(rows);
        if (text.size() >= 20u * 1024 * 1024) break;
        // Scales the row count from the measured size, aiming at 20.5 MB so that the next try
        // clears the 20 MB limit. If 1,000 rows took 100,000 bytes, the next count would be
        // 214,958. Ids get longer as rows are added, which pushes the size further up.
        rows = static_cast<int>(rows * (20.5 * 1024 * 1024 / static_cast<double>(text.size())));
    }
    Morvik::TableBytes bytes(text.begin(), text.end());
    for (auto _ : state) {
        Morvik::TableParseResult result = TDBenchCropTable::Parse(&bytes);
        benchmark::DoNotOptimize(result.ok);
        state.PauseTiming();
        // Comparing the count with rows also catches a parse that reports success but drops rows.
        // Checking and clearing happen with the clock paused, and the clearing lets each parse
        // start from an empty table.
        if (!result.ok || TDBenchCropTable::count() != rows) state.SkipWithError("parse failed");
        TDBenchCropTable::Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
    state.counters["rows"] = rows;
    state.counters["MB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ParseLargeTable)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The 37 start-up tables, from files in a package folder, through the
// loader's worker thread; the caller blocks until all are parsed.
void BM_StartupTableSet(benchmark::State& state) {
    Morvik::Log::set_Level(Morvik::LogLevel::Error);
    std::filesystem::path root = std::filesystem::temp_directory_path() / "tallowin-bench-tables";
    std::filesystem::create_directories(root / "package" / "config");
    std::filesystem::create_directories(root / "data");
    std::int64_t total = 0;
    for (int n = 0; n < kStartupTables; ++n) {
        // Spreads the sizes without randomness: n = 5 gives 265 % 260 = 5, so 25 rows. As 53 and
        // 260 have no common factor, the 37 tables all differ in length.
        std::string text = MakeTable(20 + (n * 53) % 260);  // 20 to 279 rows
        total += static_cast<std::int64_t>(text.size());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any table is loaded. The name must match FILE_NAME of the table with
        // the same index.
        std::ofstream(root / "package" / "config" / Morvik::Format("bench_{0:D2}.txt", n), std::ios::binary) << text;
    }
    engine::RuntimeOptions options;
    options.data_dir = root / "data";
    engine::Runtime runtime(std::move(options));
    runtime.application().set_package_path(root / "package");
    Morvik::FileMgr::ResetInstance();
    // Puts just the 37 benchmark tables in the preload list and empties the delayed one, so no
    // other table is listed for the reload. These lists are static, which is why the preload list
    // is cleared again at the end.
    Morvik::TableConfig::preLoadTableArray = StartupMetas(std::make_integer_sequence<int, kStartupTables>{});
    Morvik::TableConfig::delayLoadTableArray.clear();

    for (auto _ : state) {
        Morvik::TableMgr::S()->ReloadAll();
        state.PauseTiming();
        // Looks at the last table in the list as a sign that the set was loaded.
        if (TDBenchSmallTable<kStartupTables - 1>::count() == 0) state.SkipWithError("tables did not load");
        ClearStartup(std::make_integer_sequence<int, kStartupTables>{});
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * total);
    state.counters["tables"] = kStartupTables;
    state.counters["KB"] = static_cast<double>(total) / 1024.0;
    Morvik::TableConfig::preLoadTableArray.clear();
    std::filesystem::remove_all(root);
}
// Wall time is used because the parsing runs on a worker thread, whose work the calling thread's
// CPU time would miss.
BENCHMARK(BM_StartupTableSet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
