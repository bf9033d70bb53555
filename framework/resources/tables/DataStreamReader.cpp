/*
 * Turns table text into typed cells, read column by column. Init parses the text, checks the
 * header lines and prepares a type and a source column for each column; the typed reads then pull
 * text through ReadCell and convert it with Helper. m_CurRow and m_CurCol are the shared cursor:
 * reads and SkipField move the column, MoreFieldOnRow moves the row. Once m_Error is set, ReadCell
 * yields only empty text.
 */
#include "framework/resources/tables/DataStreamReader.h"

#include "engine/text/Utf8.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"

namespace Morvik {

DataStreamReader::DataStreamReader(const TableBytes* data) {
    // Only a null pointer counts as no data; an empty vector reaches Init as empty text.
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
    // Cells must be valid UTF-8: each ill-formed part becomes U+FFFD.
    if (engine::first_invalid_utf8(decoded) != decoded.size()) {
        m_Repaired.reserve(decoded.size() + 16);
        engine::append_repaired_utf8(m_Repaired, decoded);
        // The repaired text lives in a member, so this view of it stays valid after Init returns.
        decoded = m_Repaired;
    }
    m_TxtReader.ParseData(decoded, 0, FIELDNAME_ROW);
    // Not a failure: m_Col stays 0 and GetRowCount() gives 0 - 3 = -3.
    if (m_TxtReader.GetRows() == 0) return;  // an empty table
    m_Col = m_TxtReader.GetCols();
    if (!m_TxtReader.HasColName()) {
        Fail(Format("the table has {0} lines, no column name line", m_TxtReader.GetRows()));
        return;
    }
    auto types = m_TxtReader.LineCells(FILETYPE_ROW);
    m_SchemeNames = m_TxtReader.GetColName();
    // Both lists are indexed by column later on, so a line shorter than m_Col must be refused
    // here; extra cells are allowed.
    if (types.size() < static_cast<std::size_t>(m_Col) || m_SchemeNames.size() < static_cast<std::size_t>(m_Col)) {
        Fail(Format("the type line has {0} and the name line {1} cells for {2} columns", types.size(),
                    m_SchemeNames.size(), m_Col));
        return;
    }
    m_FieldTypes.reserve(static_cast<std::size_t>(m_Col));
    m_FirstOfName.reserve(static_cast<std::size_t>(m_Col));
    for (int col = 0; col < m_Col; ++col) {
        m_FieldTypes.push_back(ParseFieldType(types[static_cast<std::size_t>(col)]));
        // Columns that share a name all read the first one's cell: names Id, Name, Id give 0, 1,
        // 0.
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
    // Names match exactly, so "Int" with a capital ends up here, and so do the vector types.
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
        // -1 marks a column the row class does not know: columns Id, Extra, Value against Id 1 and
        // Value 2 give 1, -1, 2.
        index.push_back(it == fieldSourceMap.end() ? -1 : it->second);
    }
    return index;
}

void DataStreamReader::CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const {
    for (std::string_view name : m_SchemeNames)
        if (fieldSourceMap.find(name) == fieldSourceMap.end()) Log::w("Found a new Field :{0} In {1}", name, tableName);
    // The second pass looks the other way, for fields the table no longer has; both passes only
    // log.
    for (const auto& [name, number] : fieldSourceMap) {
        bool present = false;
        for (std::string_view column : m_SchemeNames) present = present || column == name;
        if (!present) Log::e("Field :{0}  removed In {1}", name, tableName);
    }
}

std::string_view DataStreamReader::ReadCell() {
    if (failed() || m_CurCol >= m_Col) {
        // The column advances even with nothing to read, so each read uses up one position.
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

// A missing cell and an empty one both reach Helper as empty text, so they convert alike.
int DataStreamReader::ReadInt() { return Helper::String2Int(ReadCell()); }
std::int64_t DataStreamReader::ReadInt64() { return Helper::String2Int64(ReadCell()); }
bool DataStreamReader::ReadBool() { return Helper::String2Bool(ReadCell()); }
float DataStreamReader::ReadFloat() { return Helper::String2Float(ReadCell()); }
double DataStreamReader::ReadDouble() { return Helper::String2Double(ReadCell()); }
engine::Vec2 DataStreamReader::ReadVector2() { return Helper::String2Vector2(ReadCell(), ','); }
engine::Vec3 DataStreamReader::ReadVector3() { return Helper::String2Vector3(ReadCell(), ','); }

}  // namespace Morvik
