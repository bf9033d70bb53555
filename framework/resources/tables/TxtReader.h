#pragma once
// TAB-separated text split into lines and cells in one pass.
//
// Cells are views into the text the caller passed to ParseData, so that text
// must outlive the reader; nothing is copied or allocated per cell. The split
// keeps only where each cell starts (four bytes a cell) and where each line
// ends: a cell ends one byte before the next cell of its line starts. A line
// ends at LF; a CR right before the LF is dropped; text after the last LF is
// not a line. Texts of 4 GiB or more are refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvik {

class TxtReader {
public:
    struct LineData {
        std::uint32_t first = 0;  // index of the line's first cell start
        std::uint32_t count = 0;
        std::uint32_t end = 0;  // offset just past the last cell (CR excluded)
    };

    // What looking a cell up found.
    enum class CellState { Found, NoRow, NoColumn, ShortRow };

    // start_line is 1-based: lines before it are skipped (0 and 1 keep all).
    // colNameLine is the line index (counting every line) of the name row.
    // False only for absent text.
    bool ParseData(std::optional<std::string_view> fileData, int start_line, int colNameLine);

    std::vector<std::string_view> GetColName() const;
    bool HasColName() const { return m_HasColName; }
    int GetCols() const { return m_ColCount; }
    int GetRows() const { return static_cast<int>(_lines.size()); }
    // Out of range: logs and gives an empty row / none.
    std::vector<std::string_view> GetARow(int row) const;
    std::optional<std::string_view> GetField(int row, int colomu) const;
    int GetColIndex(std::string_view colName) const;
    // None past the last line, under an unknown name, or (logged) in a row
    // too short for the column.
    std::optional<std::string_view> GetData(int row, std::string_view colName) const;

    int ReadInt(int row, std::string_view colName) const;
    std::int64_t ReadInt64(int row, std::string_view colName) const;
    float ReadFloat(int row, std::string_view colName) const;
    bool ReadBool(int row, std::string_view colName) const;
    std::string ReadString(int row, std::string_view colName) const;
    // Empty for an absent cell and for "", "-1", "null", "Null" and "NULL".
    std::vector<int> ReadIntArray(int row, std::string_view colName, char split) const;
    std::vector<std::int64_t> ReadInt64Array(int row, std::string_view colName, char split) const;
    std::vector<std::string> ReadStringArray(int row, std::string_view colName, char split) const;

    // The cell at a column position of a line, without logging.
    CellState Cell(int row, int col, std::string_view& cell) const {
        if (row < 0 || static_cast<std::size_t>(row) >= _lines.size()) return CellState::NoRow;
        if (col < 0) return CellState::NoColumn;
        const LineData& line = _lines[static_cast<std::size_t>(row)];
        if (static_cast<std::uint32_t>(col) >= line.count) return CellState::ShortRow;
        cell = CellOf(line, static_cast<std::uint32_t>(col));
        return CellState::Found;
    }
    // Every cell of a line (row within the lines).
    std::vector<std::string_view> LineCells(int row) const;

private:
    std::string_view m_FileData;
    bool m_HasText = false;
    int m_ColCount = 0;
    bool m_HasColName = false;
    int m_ColNameLine = -1;  // index into _lines
    std::string_view CellOf(const LineData& line, std::uint32_t col) const {
        std::uint32_t start = m_CellStart[line.first + col];
        std::uint32_t end = col + 1 < line.count ? m_CellStart[line.first + col + 1] - 1 : line.end;
        return m_FileData.substr(start, end - start);
    }

    std::vector<LineData> _lines;
    std::vector<std::uint32_t> m_CellStart;
};

}  // namespace Morvik
