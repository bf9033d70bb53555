// Save files over arbitrary bytes: the JSON reader mapping into a record with
// every kind of member, and the decipher path in front of it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/LogSink.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/SerializeHelper.h"

namespace {

enum class Season { Spring, Summer, Autumn, Winter };

// Nested record, reached from Farm both by value in a vector and through a pointer, so the mapper
// has to recurse in both cases.
struct Plot {
    int m_Id = 0;
    // An absent value is a state of its own, distinct from a stored 0, and has to survive the
    // round trip as such.
    std::optional<double> m_Water;
    static const Morvik::FieldTable<Plot>& Fields() {
        static const Morvik::FieldTable<Plot> table{{"m_Id", &Plot::m_Id}, {"m_Water", &Plot::m_Water}};
        return table;
    }
};

struct Farm {
    bool m_Open = false;
    std::int64_t m_Coins = 0;
    std::uint32_t m_Day = 0;
    float m_Speed = 0;
    std::string m_Name;
    Season m_Season = Season::Spring;
    std::vector<Plot> m_Plots;
    std::map<std::string, int> m_Bag;
    // Keyed by int, unlike m_Bag. JSON object names are strings, so these keys cannot serve as
    // names without a conversion in each direction.
    std::map<int, std::string> m_Notes;
    // Null by default, so saving has to cope with an owned record that is not there.
    std::unique_ptr<Plot> m_Spare;
    std::vector<std::vector<int>> m_Grid;
    static const Morvik::FieldTable<Farm>& Fields() {
        // Built on the first call and shared from then on. A member left out of this table would
        // simply go untested, since Read compares saved text and not the members themselves.
        static const Morvik::FieldTable<Farm> table{
            {"m_Open", &Farm::m_Open},   {"m_Coins", &Farm::m_Coins}, {"m_Day", &Farm::m_Day},
            {"m_Speed", &Farm::m_Speed}, {"m_Name", &Farm::m_Name},   {"m_Season", &Farm::m_Season},
            {"m_Plots", &Farm::m_Plots}, {"m_Bag", &Farm::m_Bag},     {"m_Notes", &Farm::m_Notes},
            {"m_Spare", &Farm::m_Spare}, {"m_Grid", &Farm::m_Grid}};
        return table;
    }
};

// What was read writes back, reads again and writes the same text.
void Read(std::string_view text) {
    std::unique_ptr<Farm> farm = Morvik::SerializeHelper::FromJsonText<Farm>(text);
    // Arbitrary bytes are mostly no valid record, and null is an accepted outcome; the checks
    // below bind only once a record has been read.
    if (!farm) return;
    const std::string saved = Morvik::SerializeHelper::ToJsonText(*farm);
    std::unique_ptr<Farm> again = Morvik::SerializeHelper::FromJsonText<Farm>(saved);
    if (!again) {
        std::fprintf(stderr, "a saved record does not read again:\n%s\n", saved.c_str());
        std::abort();
    }
    const std::string resaved = Morvik::SerializeHelper::ToJsonText(*again);
    // The input itself is not compared with the first save, because spacing and member order may
    // differ: "{ }" is valid input but would hardly be saved in that form. From the first save on,
    // the text must be stable. Comparing text also spares Farm an equality operator.
    if (resaved != saved) {
        std::fprintf(stderr, "a saved record reads back different:\n%s\n%s\n", saved.c_str(), resaved.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogSink::set_echo(false);
    Morvik::Log::set_Level(Morvik::LogLevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Read(bytes);
    // Each input is tried twice, first as plain JSON and then as enciphered content. Only if
    // deciphering yields a value does that text go through the same round trip.
    if (std::optional<std::string> plain = Morvik::SerializeHelper::DecodeContent(bytes, true)) Read(*plain);
    return 0;
}
