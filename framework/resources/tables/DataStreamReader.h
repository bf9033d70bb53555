#pragma once
// The typed row reader every table's parse entry walks: three header lines
// (description, type, column name), then one record per line. A row class
// asks MoreFieldOnRow for the next column position and reads or skips it.
//
// A read that finds no cell where the row should have one (a short row) is
// a failure: the reader remembers the first one, every later read gives its
// default and MoreFieldOnRow ends the row, so the caller stops at that row.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"
#include "framework/resources/tables/TxtReader.h"

namespace Morvik {

using TableBytes = std::vector<std::uint8_t>;
// Column name -> field number of a row class.
using FieldHeadIndex = std::map<std::string, int, std::less<>>;

class DataStreamReader {
public:
    static constexpr int FILETYPE_ROW = 1;
    static constexpr int FIELDNAME_ROW = 2;
    static constexpr int SCHEME_ROW_LEN = 3;

    enum class FieldType { Unkown = 0, Int = 1, Float = 2, String = 3, Vector2 = 4, Vector3 = 5, Bool = 6 };

    // Null data: no text, and the reader has failed.
    explicit DataStreamReader(const TableBytes* data);
    // The same over text (bytes that need not be valid UTF-8).
    explicit DataStreamReader(std::optional<std::string_view> text);
    DataStreamReader(const DataStreamReader&) = delete;
    DataStreamReader& operator=(const DataStreamReader&) = delete;

    [[nodiscard]] bool failed() const { return !m_Error.empty(); }
    const std::string& error() const { return m_Error; }

    int GetRowCount() const { return m_TxtReader.GetRows() - SCHEME_ROW_LEN; }
    const std::vector<std::string_view>& GetSchemeName() const { return m_SchemeNames; }
    const std::vector<FieldType>& fieldTypes() const { return m_FieldTypes; }
    FieldType NextFiledType() const;
    int curRow() const { return m_CurRow; }
    const TxtReader& txtReader() const { return m_TxtReader; }

    void SkipSchemeName() { m_CurRow += SCHEME_ROW_LEN; }
    std::vector<int> GetFieldIndex(const FieldHeadIndex& fieldSourceMap) const;
    void CheckFieldMatch(const FieldHeadIndex& fieldSourceMap, std::string_view tableName) const;

    // The current column position, or -1 at the end of the row (having moved
    // to the next row).
    int MoreFieldOnRow() {
        if (failed()) return -1;
        if (m_CurCol < m_Col) return m_CurCol;
        ++m_CurRow;
        m_CurCol = 0;
        return -1;
    }
    void SkipField() { ++m_CurCol; }

    std::string ReadString() { return std::string(ReadCell()); }
    std::string_view ReadStringView() { return ReadCell(); }
    int ReadInt();
    std::int64_t ReadInt64();
    bool ReadBool();
    float ReadFloat();
    double ReadDouble();
    engine::Vec2 ReadVector2();
    engine::Vec3 ReadVector3();

    static FieldType ParseFieldType(std::string_view name);

private:
    void Init(std::optional<std::string_view> text);
    void Fail(std::string message);
    // The cell of the current row under the current column's name; moves on.
    std::string_view ReadCell();

    std::string m_Repaired;  // the text with invalid UTF-8 replaced, when it had any
    TxtReader m_TxtReader;
    std::vector<std::string_view> m_SchemeNames;
    std::vector<int> m_FirstOfName;  // per column: the first column of the same name
    int m_Col = 0;
    int m_CurRow = SCHEME_ROW_LEN;
    int m_CurCol = 0;
    std::vector<FieldType> m_FieldTypes;
    std::string m_Error;
};

class TDUniversallySchemeHeader {
public:
    std::string tableName;
    std::map<std::string, int, std::less<>> fieldTypeIndex;
    std::vector<DataStreamReader::FieldType> fieldTypes;

    int GetFieldTypeIndex(std::string_view fieldName) const {
        auto it = fieldTypeIndex.find(fieldName);
        return it == fieldTypeIndex.end() ? 0 : it->second;
    }
};

}  // namespace Morvik
