// The table reader over arbitrary bytes: the split, the typed row reader and
// a table class with every column kind, plus the by-name reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/core/log/Log.h"
#include "framework/resources/tables/TDTable.h"
#include "framework/resources/tables/TxtReader.h"

namespace {

// Row type with one member for each column type under test. The pairs in Columns tie a header name
// to the member that receives the cell.
class TDFuzz : public Morvik::TableRow<TDFuzz> {
public:
    static constexpr std::string_view NAME = "TDFuzz";
    int id() const { return m_Id; }
    static const Morvik::TableColumns<TDFuzz>& Columns() {
        static const Morvik::TableColumns<TDFuzz> columns{
            {"Id", &TDFuzz::m_Id}, {"Big", &TDFuzz::m_Big}, {"F", &TDFuzz::m_F},   {"D", &TDFuzz::m_D},
            {"B", &TDFuzz::m_B},   {"S", &TDFuzz::m_S},     {"V2", &TDFuzz::m_V2}, {"V3", &TDFuzz::m_V3},
        };
        return columns;
    }

private:
    // The initializers give every scalar a defined value even when its column is missing or its
    // cell is not filled in.
    int m_Id = 0;
    std::int64_t m_Big = 0;
    float m_F = 0;
    double m_D = 0;
    bool m_B = false;
    std::string m_S;
    engine::Vec2 m_V2;
    engine::Vec3 m_V3;
};

// The third template argument names the accessor that yields a row's key, so the Id column decides
// what FindData looks up.
class TDFuzzTable : public Morvik::TDTable<TDFuzzTable, TDFuzz, &TDFuzz::id> {
public:
    static constexpr std::string_view FILE_NAME = "fuzz";
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Morvik::Log::set_Level(Morvik::LogLevel::None);
    (void)TDFuzzTable::metaData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Parse takes a pointer to a mutable buffer, while libFuzzer's input must not be modified, so
    // it works on a copy.
    Morvik::TableBytes bytes(data, data + size);
    Morvik::TableParseResult result = TDFuzzTable::Parse(&bytes);
    // Every listed row is found again under its own key.
    if (TDFuzzTable::count() != static_cast<int>(TDFuzzTable::dataList().size())) std::abort();
    // This runs whether or not the parse succeeded, so a failed parse must leave the table
    // consistent too. Duplicate keys matter here: if two rows with Id 7 were both listed,
    // FindData(7) could match only one of them and the other would abort.
    for (const auto& row : TDFuzzTable::dataList())
        if (TDFuzzTable::FindData(row->id()) != row) std::abort();
    (void)result;

    std::string_view text(reinterpret_cast<const char*>(data), size);
    Morvik::TxtReader reader;
    // Gives 0 to 4 from a byte that is also part of the text; 13 gives 3, for example. On short
    // texts the start line can therefore lie past the end.
    int start_line = size > 0 ? data[0] % 5 : 0;
    reader.ParseData(text, start_line, 2);
    auto names = reader.GetColName();
    // Runs from one row before the first to one past the last, so the reads by name must also cope
    // with row numbers that are out of range.
    for (int row = -1; row <= reader.GetRows(); ++row) {
        for (std::string_view name : names) {
            (void)reader.ReadInt(row, name);
            (void)reader.ReadFloat(row, name);
            (void)reader.ReadBool(row, name);
            (void)reader.ReadIntArray(row, name, '|');
            (void)reader.ReadStringArray(row, name, ',');
        }
        (void)reader.GetField(row, static_cast<int>(size % 7));
    }

    // Tries the stream reader and the header match directly on the same bytes, apart from the
    // table class. No result is checked, so only a crash or a sanitizer report counts as failure.
    Morvik::DataStreamReader dataR{std::optional<std::string_view>(text)};
    Morvik::FieldHeadIndex map = TDFuzz::GetFieldHeadIndex();
    dataR.CheckFieldMatch(map, "fuzz");
    return 0;
}
