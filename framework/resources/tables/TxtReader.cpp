/*
 * Splits tab-separated text into an index of cell offsets, then serves cells by row and column
 * name. ParseData must run first: it resets the state, records where the cells of each accepted
 * line start and notes which line holds the column names. The typed readers go through GetData and
 * fall back to zero, false or an empty value when it finds no cell. The array readers cut the cell
 * further at a split character.
 */
#include "framework/resources/tables/TxtReader.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"

namespace Morvik {

namespace {

// Calls found(i) for every TAB and LF in text, in order; sixteen bytes at a
// time where the processor allows.
template <typename Found>
inline void for_each_separator(const char* text, std::size_t size, Found&& found) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i feed = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        // Bit k of the mask is set when byte k of the chunk is a TAB or LF. For a chunk starting
        // a, TAB, b, LF the low bits are 1010, so found runs for offsets 1 and 3, lowest first.
        unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, tab), _mm_cmpeq_epi8(chunk, feed))));
        while (mask) {
            found(i + static_cast<std::size_t>(__builtin_ctz(mask)));
            mask &= mask - 1;
        }
    }
#endif
    // Covers the last 0 to 15 bytes, or the whole text where SSE2 is not available.
    for (; i < size; ++i)
        if (text[i] == '\t' || text[i] == '\n') found(i);
}

}  // namespace

// Gives false only when there is no text at all. start_line counts from 1 and colNameLine from 0,
// both over the lines of the file, skipped ones included; the names are found only if their line
// is accepted too.
bool TxtReader::ParseData(std::optional<std::string_view> fileData, int start_line, int colNameLine) {
    _lines.clear();
    m_CellStart.clear();
    m_ColCount = 0;
    m_HasColName = false;
    m_ColNameLine = -1;
    m_HasText = fileData.has_value();
    m_FileData = {};
    if (!fileData) return false;
    // Cell offsets are kept in 32 bits, so a larger text is refused with a log line and the reader
    // stays without lines.
    if (fileData->size() >= 0xFFFFFFFFu) {
        Log::e("TxtReader: a text of {0} bytes is too large for a table", fileData->size());
        return true;
    }
    m_FileData = *fileData;
    const char* text = m_FileData.data();
    const std::size_t size = m_FileData.size();

    // One counting pass sizes both arrays, so the split never reallocates.
    std::size_t separators = 0, feeds = 0;
    for_each_separator(text, size, [&](std::size_t i) {
        ++separators;
        feeds += text[i] == '\n';
    });
    m_CellStart.reserve(separators);
    _lines.reserve(feeds);

    const bool accept_all = start_line <= 1;
    std::uint32_t cell_start = 0;
    std::uint32_t line_first = 0;  // first cell of the current line in m_CellStart
    int line_index = 0;
    bool accepted = accept_all;
    for_each_separator(
        text, size, [&](std::size_t at) __attribute__((always_inline)) {
            const auto i = static_cast<std::uint32_t>(at);
            if (text[i] == '\t') {
                if (accepted) m_CellStart.push_back(cell_start);
                cell_start = i + 1;
                return;
            }
            if (accepted) {
                std::uint32_t end = i;
                // Drops the CR of a CRLF ending. The first test keeps the look-back inside the
                // current cell, which also covers an LF at offset 0.
                if (i > cell_start && text[i - 1] == '\r') --end;
                m_CellStart.push_back(cell_start);
                // If the text starts a, TAB, b, CR, LF, the cell starts are 0 and 2 and this
                // becomes {0, 2, 3}: first cell, cell count, end without the CR. Only the last
                // cell needs that end, since an earlier one stops at the TAB just before the next
                // start.
                LineData line{line_first, static_cast<std::uint32_t>(m_CellStart.size()) - line_first, end};
                if (_lines.empty()) m_ColCount = static_cast<int>(line.count);
                if (line_index == colNameLine) {
                    m_HasColName = true;
                    m_ColNameLine = static_cast<int>(_lines.size());
                }
                _lines.push_back(line);
            }
            line_first = static_cast<std::uint32_t>(m_CellStart.size());
            cell_start = i + 1;
            ++line_index;
            // line_index already names the next line here. With start_line 3 it is 1 after the
            // first LF (2 >= 3 fails) and 2 after the second (3 >= 3 holds), so the third line is
            // the first one kept.
            accepted = accept_all || line_index + 1 >= start_line;
        });
    // A last line without LF does not belong to the table.
    m_CellStart.resize(line_first);
    return true;
}

// Does no range check of its own: GetARow tests the row first, and GetColName relies on
// m_HasColName.
std::vector<std::string_view> TxtReader::LineCells(int row) const {
    const LineData& line = _lines[static_cast<std::size_t>(row)];
    std::vector<std::string_view> cells;
    cells.reserve(line.count);
    for (std::uint32_t col = 0; col < line.count; ++col) cells.push_back(CellOf(line, col));
    return cells;
}

std::vector<std::string_view> TxtReader::GetColName() const {
    if (!m_HasColName) return {};
    return LineCells(m_ColNameLine);
}

std::vector<std::string_view> TxtReader::GetARow(int row) const {
    if (row < 0 || row >= GetRows()) {
        Log::e("TxtReader: row {0} is outside the {1} lines", row, GetRows());
        return {};
    }
    return LineCells(row);
}

std::optional<std::string_view> TxtReader::GetField(int row, int colomu) const {
    std::string_view cell;
    switch (Cell(row, colomu, cell)) {
        case CellState::Found: return cell;
        case CellState::NoRow: Log::e("TxtReader: row {0} is outside the {1} lines", row, GetRows()); break;
        default: Log::e("TxtReader: row {0} has no cell {1}", row, colomu); break;
    }
    return std::nullopt;
}

// Collects the name line anew on each call and searches from the left, so a repeated name yields
// its first column. Without a name line the list is empty and the result is -1.
int TxtReader::GetColIndex(std::string_view colName) const {
    auto names = GetColName();
    auto it = std::find(names.begin(), names.end(), colName);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::optional<std::string_view> TxtReader::GetData(int row, std::string_view colName) const {
    // A bad row or an unknown column is a quiet miss, unlike in GetField; a line too short for the
    // column is logged below.
    if (row < 0 || row >= GetRows()) return std::nullopt;
    int col = GetColIndex(colName);
    if (col < 0) return std::nullopt;
    std::string_view cell;
    if (Cell(row, col, cell) == CellState::ShortRow) {
        Log::e("TxtReader: row {0} has no cell {1} ({2})", row, col, colName);
        return std::nullopt;
    }
    return cell;
}

int TxtReader::ReadInt(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Int(*cell) : 0;
}

std::int64_t TxtReader::ReadInt64(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Int64(*cell) : 0;
}

float TxtReader::ReadFloat(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Float(*cell) : 0.0f;
}

bool TxtReader::ReadBool(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell && Helper::String2Bool(*cell);
}

std::string TxtReader::ReadString(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? std::string(*cell) : std::string();
}

namespace {

// Empty pieces are kept: with '|' as split, "5||7" gives "5", an empty piece and "7", and a
// trailing split adds one more. An absent cell, or one that IsConfigStringValid rejects, gives an
// empty vector.
template <typename T, typename Convert>
std::vector<T> split_cell(std::optional<std::string_view> cell, char split, Convert convert) {
    std::vector<T> out;
    if (!cell || !Helper::IsConfigStringValid(*cell)) return out;
    std::string_view text = *cell;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(split, start);
        out.push_back(
            convert(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace

std::vector<int> TxtReader::ReadIntArray(int row, std::string_view colName, char split) const {
    return split_cell<int>(GetData(row, colName), split, [](std::string_view p) { return Helper::String2Int(p); });
}

std::vector<std::int64_t> TxtReader::ReadInt64Array(int row, std::string_view colName, char split) const {
    return split_cell<std::int64_t>(GetData(row, colName), split,
                                    [](std::string_view p) { return Helper::String2Int64(p); });
}

std::vector<std::string> TxtReader::ReadStringArray(int row, std::string_view colName, char split) const {
    return split_cell<std::string>(GetData(row, colName), split, [](std::string_view p) { return std::string(p); });
}

}  // namespace Morvik
