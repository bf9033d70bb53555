#include "framework/resources/tables/DataStreamReader.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

// Length of the well-formed UTF-8 sequence at p, or 0 when it is not one;
// then *prefix is the length of its longest well-formed start (at least 1),
// which a decoder replaces by one U+FFFD.
std::size_t utf8_sequence(const unsigned char* p, std::size_t left, std::size_t* prefix = nullptr) {
    unsigned char c = p[0];
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c == 0xE0) n = 3, lo = 0xA0;
    else if (c == 0xED) n = 3, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) n = 3;
    else if (c == 0xF0) n = 4, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) n = 4;
    else if (c == 0xF4) n = 4, hi = 0x8F;
    else {
        if (prefix) *prefix = 1;
        return 0;
    }
    std::size_t i = 1;
    if (i < left && p[1] >= lo && p[1] <= hi) {
        ++i;
        while (i < n && i < left && (p[i] & 0xC0) == 0x80) ++i;
    }
    if (i == n) return n;
    if (prefix) *prefix = i;
    return 0;
}

// Offset of the first byte that is not well-formed UTF-8, or size.
std::size_t first_invalid_utf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = 0, size = text.size();
    while (i < size) {
        if (p[i] < 0x80) {
            // Plain ASCII runs, sixteen (or eight) bytes at a time.
#if defined(__SSE2__)
            while (i + 16 <= size &&
                   _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))) == 0)
                i += 16;
#endif
            while (i + 8 <= size) {
                std::uint64_t word;
                std::memcpy(&word, p + i, 8);
                if (word & 0x8080808080808080ull) break;
                i += 8;
            }
            while (i < size && p[i] < 0x80) ++i;
            continue;
        }
        // The common three-byte form (CJK text) without the range checks.
        unsigned char c = p[i];
        if (((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) && i + 2 < size && (p[i + 1] & 0xC0) == 0x80 &&
            (p[i + 2] & 0xC0) == 0x80) {
            i += 3;
            continue;
        }
        std::size_t n = utf8_sequence(p + i, size - i);
        if (n == 0) return i;
        i += n;
    }
    return size;
}

// Decodes as a UTF-8 decoder does: each ill-formed sequence becomes U+FFFD.
std::string repair_utf8(std::string_view text, std::size_t from) {
    std::string out(text.substr(0, from));
    out.reserve(text.size() + 16);
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = from;
    while (i < text.size()) {
        std::size_t prefix = 1;
        std::size_t n = utf8_sequence(p + i, text.size() - i, &prefix);
        if (n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += "\xEF\xBF\xBD";
            i += prefix;
        }
    }
    return out;
}

}  // namespace

DataStreamReader::DataStreamReader(const TableBytes* data) {
    if (!data) {
        Init(std::nullopt);
        return;
    }
    Init(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
}

DataStreamReader::DataStreamReader(std::optional<std::string_view> text) { Init(text); }

void DataStreamReader::Init(std::optional<std::string_view> text) {
    if (!text) {
        m_TxtReader.ParseData(std::nullopt, 0, FIELDNAME_ROW);
        Fail("no table data");
        return;
    }
    std::string_view decoded = *text;
    if (std::size_t bad = first_invalid_utf8(decoded); bad != decoded.size()) {
        m_Repaired = repair_utf8(decoded, bad);
        decoded = m_Repaired;
    }
    m_TxtReader.ParseData(decoded, 0, FIELDNAME_ROW);
    if (m_TxtReader.GetRows() == 0) return;  // an empty table
    m_Col = m_TxtReader.GetCols();
    if (!m_TxtReader.HasColName()) {
        Fail(Format("the table has {0} lines, no column name line", m_TxtReader.GetRows()));
        return;
    }
    auto types = m_TxtReader.LineCells(FILETYPE_ROW);
    m_SchemeNames = m_TxtReader.GetColName();
    if (types.size() < static_cast<std::size_t>(m_Col) || m_SchemeNames.size() < static_cast<std::size_t>(m_Col)) {
        Fail(Format("the type line has {0} and the name line {1} cells for {2} columns", types.size(),
                    m_SchemeNames.size(), m_Col));
        return;
    }
    m_FieldTypes.reserve(static_cast<std::size_t>(m_Col));
    m_FirstOfName.reserve(static_cast<std::size_t>(m_Col));
    for (int col = 0; col < m_Col; ++col) {
        m_FieldTypes.push_back(ParseFieldType(types[static_cast<std::size_t>(col)]));
        int first = col;
        for (int prior = 0; prior < col; ++prior) {
            if (m_SchemeNames[static_cast<std::size_t>(prior)] == m_SchemeNames[static_cast<std::size_t>(col)]) {
                first = prior;
                break;
            }
        }
        m_FirstOfName.push_back(first);
    }
}

void DataStreamReader::Fail(std::string message) {
    if (m_Error.empty()) m_Error = std::move(message);
}

DataStreamReader::FieldType DataStreamReader::ParseFieldType(std::string_view name) {
    if (name == "int") return FieldType::Int;
    if (name == "float") return FieldType::Float;
    if (name == "string") return FieldType::String;
    if (name == "bool") return FieldType::Bool;
    return FieldType::Unkown;
}

DataStreamReader::FieldType DataStreamReader::NextFiledType() const {
    if (m_CurCol < 0 || static_cast<std::size_t>(m_CurCol) >= m_FieldTypes.size()) return FieldType::Unkown;
    return m_FieldTypes[static_cast<std::size_t>(m_CurCol)];
}

std::vector<int> DataStreamReader::GetFieldIndex(const FieldHeadIndex& fieldSourceMap) const {
    std::vector<int> index;
    index.reserve(m_SchemeNames.size());
    for (std::string_view name : m_SchemeNames) {
        auto it = fieldSourceMap.find(name);
        index.push_back(it == fieldSourceMap.end() ? -1 : it->second);
    }
    return index;
}

void DataStreamReader::CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const {
    for (std::string_view name : m_SchemeNames)
        if (fieldSourceMap.find(name) == fieldSourceMap.end()) Log::w("Found a new Field :{0} In {1}", name, tableName);
    for (const auto& [name, number] : fieldSourceMap) {
        bool present = false;
        for (std::string_view column : m_SchemeNames) present = present || column == name;
        if (!present) Log::e("Field :{0}  removed In {1}", name, tableName);
    }
}

std::string_view DataStreamReader::ReadCell() {
    if (failed() || m_CurCol >= m_Col) {
        ++m_CurCol;
        return {};
    }
    const int col = m_FirstOfName[static_cast<std::size_t>(m_CurCol)];
    ++m_CurCol;
    std::string_view cell;
    switch (m_TxtReader.Cell(m_CurRow, col, cell)) {
        case TxtReader::CellState::Found: return cell;
        case TxtReader::CellState::ShortRow:
            Fail(Format("line {0} has no cell for column {1} ({2})", m_CurRow + 1, col + 1,
                        m_SchemeNames[static_cast<std::size_t>(col)]));
            return {};
        default: return {};  // past the last line: the default value
    }
}

int DataStreamReader::ReadInt() { return Helper::String2Int(ReadCell()); }
std::int64_t DataStreamReader::ReadInt64() { return Helper::String2Int64(ReadCell()); }
bool DataStreamReader::ReadBool() { return Helper::String2Bool(ReadCell()); }
float DataStreamReader::ReadFloat() { return Helper::String2Float(ReadCell()); }
double DataStreamReader::ReadDouble() { return Helper::String2Double(ReadCell()); }
engine::Vec2 DataStreamReader::ReadVector2() { return Helper::String2Vector2(ReadCell(), ','); }
engine::Vec3 DataStreamReader::ReadVector3() { return Helper::String2Vector3(ReadCell(), ','); }

}  // namespace Morvik
