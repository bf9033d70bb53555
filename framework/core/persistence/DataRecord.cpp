/*
 * Keeps a small set of key/value texts in memory and moves them to and from one preference text.
 * Init reads that text through Parse into a list of cells and an index from key to list position;
 * the two must change together. Getters find a cell and convert its text, while setters check the
 * key, fetch or append the cell and mark the record dirty. Nothing reaches the preferences until
 * Save, which does its work only for a dirty record.
 */
#include "framework/core/persistence/DataRecord.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/scene/Preferences.h"
#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

// Stored texts may carry blanks around the number.
template <typename N>
bool ParseWhole(std::string_view text, N& value) {
    return engine::parse_number(engine::trim_blanks(text), value);
}

}  // namespace

// The default record built here gets its Init call at once; one handed to SetInstance is used as
// it stands, without an Init from this class.
IDataRecord* DataRecord::S() {
    if (!s_Record) {
        s_Record = std::make_unique<DataRecord_Default>();
        s_Record->Init();
    }
    return s_Record.get();
}

// The earlier record is destroyed, so pointers taken from S() before the call dangle. No Save runs
// here: changes pending in a DataRecord_Default are lost unless the caller saves first.
void DataRecord::SetInstance(std::unique_ptr<IDataRecord> record) {
    if (record) s_Record = std::move(record);
}

int DataRecord_Default::RecordCell::intValue(int fallback) const {
    // An empty text counts as 0 whatever the fallback is. GetInt(key, 5) therefore answers 5 for a
    // missing key but 0 for a cell with an empty text.
    if (m_Value.empty()) return 0;
    int value = 0;
    return ParseWhole(m_Value, value) ? value : fallback;
}

void DataRecord_Default::RecordCell::set_intValue(int value) { m_Value = std::to_string(value); }

float DataRecord_Default::RecordCell::floatValue(float fallback) const {
    if (m_Value.empty()) return 0;
    // The writer's names for the values that have no digits.
    if (m_Value == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (m_Value == "Infinity") return std::numeric_limits<float>::infinity();
    if (m_Value == "-Infinity") return -std::numeric_limits<float>::infinity();
    float value = 0;
    return ParseWhole(m_Value, value) ? value : fallback;
}

void DataRecord_Default::RecordCell::set_floatValue(float value) {
    if (std::isnan(value)) {
        m_Value = "NaN";
        return;
    }
    if (std::isinf(value)) {
        m_Value = value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    // Seven digits with sign, point and exponent stay far below 32 characters, so the error code
    // needs no check. 0.1f gives "0.1", and 16777216 gives "1.677722E+07" once the loop below has
    // raised the e.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    m_Value = std::move(text);
}

// Drops unsaved changes and starts again from the stored text, which is why the record counts as
// clean afterwards.
void DataRecord_Default::Init() {
    m_DataMap.clear();
    m_Index.clear();
    m_IsMapDirty = false;
    Parse(engine::Preferences::get_string(DataRecord::PREFERENCE_KEY, ""));
}

// Pieces without a colon cannot come from the writer and are skipped; a key
// that occurs twice keeps its first place and its last value.
void DataRecord_Default::Parse(std::string_view text) {
    std::size_t start = 0;
    // A text ending in a bar leaves start equal to the size, where substr still gives an empty
    // piece; one step further it would throw. The written form opens with a bar, so its first
    // piece is empty.
    while (start <= text.size()) {
        std::size_t bar = text.find('|', start);
        std::string_view piece =
            text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        if (!piece.empty()) {
            // Only the first colon splits, so a value may hold more of them: "b:x:y" gives the key
            // "b" and the value "x:y".
            std::size_t colon = piece.find(':');
            if (colon != std::string_view::npos) {
                std::string key(piece.substr(0, colon));
                std::string value(piece.substr(colon + 1));
                auto it = m_Index.find(key);
                if (it != m_Index.end()) {
                    m_DataMap[it->second].set_stringValue(std::move(value));
                } else {
                    // The size before the append is the new cell's position. The index has to copy
                    // the key first, because the next line moves it away.
                    m_Index.emplace(key, m_DataMap.size());
                    m_DataMap.emplace_back(std::move(key), std::move(value));
                }
            }
        }
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
}

std::string DataRecord_Default::Serialise() const {
    std::string text;
    for (const RecordCell& cell : m_DataMap) {
        text += '|';
        text += cell.key();
        text += ':';
        text += cell.stringValue();
    }
    return text;
}

// Clears memory only. The stored text stays until the next Save, which the dirty mark makes write
// an empty one.
void DataRecord_Default::Reset() {
    m_DataMap.clear();
    m_Index.clear();
    m_IsMapDirty = true;
}

void DataRecord_Default::Save() {
    if (!m_IsMapDirty) return;
    engine::Preferences::set_string(DataRecord::PREFERENCE_KEY, Serialise());
    // A failed flush keeps the mark, so the next Save tries again.
    if (!engine::Preferences::save()) {
        Log::e("DataRecord: the stored preferences could not be written");
        return;
    }
    m_IsMapDirty = false;
}

// The pointer leads into the vector and holds only until a cell is added or the record is cleared.
const DataRecord_Default::RecordCell* DataRecord_Default::Find(const std::string& key) const {
    auto it = m_Index.find(key);
    return it == m_Index.end() ? nullptr : &m_DataMap[it->second];
}

bool DataRecord_Default::ValueAllowed(const std::string& key, const std::string& value) const {
    if (key.find_first_of("|:") != std::string::npos) {
        Log::e("DataRecord: refused key \"{0}\": it holds \"|\" or \":\"", key);
        return false;
    }
    if (value.find('|') != std::string::npos) {
        Log::e("DataRecord: refused the value of \"{0}\": it holds \"|\"", key);
        return false;
    }
    return true;
}

// Makes no check of its own, so each setter calls ValueAllowed first. A new cell starts with an
// empty text.
DataRecord_Default::RecordCell* DataRecord_Default::Touch(const std::string& key) {
    auto it = m_Index.find(key);
    if (it != m_Index.end()) return &m_DataMap[it->second];
    m_Index.emplace(key, m_DataMap.size());
    m_DataMap.emplace_back(key, std::string());
    return &m_DataMap.back();
}

bool DataRecord_Default::GetBool(const std::string& key, bool defaultValue) {
    const RecordCell* cell = Find(key);
    return cell ? cell->boolValue() : defaultValue;
}

std::string DataRecord_Default::GetString(const std::string& key, const std::string& defaultValue) {
    const RecordCell* cell = Find(key);
    return cell ? cell->stringValue() : defaultValue;
}

float DataRecord_Default::GetFloat(const std::string& key, float defaultValue) {
    const RecordCell* cell = Find(key);
    return cell ? cell->floatValue(defaultValue) : defaultValue;
}

int DataRecord_Default::GetInt(const std::string& key, int defaultValue) {
    const RecordCell* cell = Find(key);
    return cell ? cell->intValue(defaultValue) : defaultValue;
}

void DataRecord_Default::SetString(const std::string& key, const std::string& value) {
    if (!ValueAllowed(key, value)) return;
    Touch(key)->set_stringValue(value);
    m_IsMapDirty = true;
}

void DataRecord_Default::SetBool(const std::string& key, bool value) {
    // Only the key needs checking here and in the number setters, since the texts they write
    // cannot hold a bar.
    if (!ValueAllowed(key, {})) return;
    Touch(key)->set_boolValue(value);
    m_IsMapDirty = true;
}

void DataRecord_Default::SetFloat(const std::string& key, float value) {
    if (!ValueAllowed(key, {})) return;
    Touch(key)->set_floatValue(value);
    m_IsMapDirty = true;
}

void DataRecord_Default::SetInt(const std::string& key, int value) {
    if (!ValueAllowed(key, {})) return;
    Touch(key)->set_intValue(value);
    m_IsMapDirty = true;
}

void DataRecord_Default::AddInt(const std::string& key, int offset) {
    if (!ValueAllowed(key, {})) return;
    // A new cell, or one whose text is not a number, counts as 0 and ends up holding just the
    // offset. 2147483647 plus 1 gives -2147483648.
    RecordCell* cell = Touch(key);
    // Wraps like the 32-bit sum it replaces, without undefined overflow.
    cell->set_intValue(static_cast<int>(static_cast<unsigned>(cell->intValue()) + static_cast<unsigned>(offset)));
    m_IsMapDirty = true;
}

}  // namespace Morvik
