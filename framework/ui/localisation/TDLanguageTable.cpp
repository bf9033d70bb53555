/*
 * Parses key and text rows into a fresh table and serves lookups from the current one. Parse
 * leaves its result in a pending slot under a lock and raises a flag; AdoptLoaded moves it into
 * the current table, which has no lock of its own and so belongs to the main thread. Get,
 * GetFormat and the listing calls adopt first, so they see the latest finished load.
 */
#include "framework/ui/localisation/TDLanguageTable.h"

#include <atomic>

#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"
#include "framework/resources/FileMgr.h"
#include "framework/resources/tables/DataStreamReader.h"
#include "framework/ui/localisation/I18Mgr.h"

namespace Morvik {
namespace {

std::atomic<bool> s_HasPending{false};

// Only a backslash followed by "n" is replaced; other backslashes, including one at the very end,
// stay as they are.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

// Allocated once and not deleted, so lookups still work while other statics are being destroyed.
TDLanguageTable::Table& TDLanguageTable::Current() {
    static auto* table = new Table();
    return *table;
}

std::mutex& TDLanguageTable::PendingLock() {
    static auto* lock = new std::mutex();
    return *lock;
}

std::unique_ptr<TDLanguageTable::Table>& TDLanguageTable::Pending() {
    static auto* pending = new std::unique_ptr<Table>();
    return *pending;
}

void TDLanguageTable::AdoptLoaded() {
    // Lookups come through here each time, so the flag spares them the lock when nothing is
    // waiting.
    if (!s_HasPending.load(std::memory_order_acquire)) return;
    std::unique_ptr<Table> fresh;
    {
        std::lock_guard lock(PendingLock());
        fresh = std::move(Pending());
        // Cleared under the same lock that Parse holds when it sets the flag; otherwise a table
        // stored in between could be left without its flag.
        s_HasPending.store(false, std::memory_order_release);
    }
    if (fresh) Current() = std::move(*fresh);
}

void TDLanguageTable::Clear() {
    {
        std::lock_guard lock(PendingLock());
        Pending().reset();
        s_HasPending.store(false, std::memory_order_release);
    }
    Current() = Table();
}

void TDLanguageTable::OnAddRow(Table& table, TDLanguage row) {
    // The first row with a key wins; a later duplicate is logged and dropped.
    if (table.cache.count(row.m_Id)) {
        Log::e("Invaild,  TDLanguageTable Id already exists {0}", row.m_Id);
        return;
    }
    // The map holds the row's position in the list, so the size must be read before the push: the
    // first row gets 0.
    table.cache.emplace(row.m_Id, table.list.size());
    table.list.push_back(std::move(row));
}

TableParseResult TDLanguageTable::Parse(const TableBytes* fileData) {
    // Null data leaves this table empty, and once adopted it replaces the earlier rows.
    auto fresh = std::make_unique<Table>();
    if (fileData) {
        DataStreamReader reader(fileData);
        const TxtReader& text = reader.txtReader();
        for (int row = DataStreamReader::SCHEME_ROW_LEN; row < text.GetRows(); ++row) {
            std::optional<std::string_view> key = text.GetField(row, 0);
            if (!key) continue;
            TDLanguage language;
            language.m_Id = std::string(*key);
            // Counts from the first row after the scheme rows. Rows without a key still count, so
            // the index can run ahead of the position in the list.
            language.m_Index = row - DataStreamReader::SCHEME_ROW_LEN;
            if (std::optional<std::string_view> value = text.GetField(row, 1)) language.m_Value = Unescape(*value);
            OnAddRow(*fresh, std::move(language));
        }
    }
    {
        std::lock_guard lock(PendingLock());
        // A second load that finishes before the first was adopted replaces it.
        Pending() = std::move(fresh);
        s_HasPending.store(true, std::memory_order_release);
    }
    Log::i("Parse Success TDLanguage");
    return TableParseResult::Success();
}

bool TDLanguageTable::TryGet(std::string_view key, std::string& value) {
    AdoptLoaded();
    const Table& table = Current();
    auto it = table.cache.find(key);
    if (it == table.cache.end()) {
        value.clear();
        return false;
    }
    value = table.list[it->second].m_Value;
    return true;
}

std::string TDLanguageTable::Get(std::string_view key) {
    if (!Helper::IsConfigStringValid(key)) return "";
    std::string value;
    // A row with an empty text counts as found and gives "" without a warning.
    if (TryGet(key, value)) return value;
    Log::w("Can't find key {0} in TDLanguage", key);
    return std::string(key);
}

std::string TDLanguageTable::GetFormat(std::string_view key, const std::vector<FormatArg>& args) {
    std::string text = Get(key);
    if (text.empty()) return text;
    return FormatText(text, args);
}

std::string TDLanguageTable::FormatTableName(std::string_view rawName, std::string_view key) {
    return Format("{0}_{1}", rawName, key);
}

const TDTableMetaData& TDLanguageTable::metaData() {
    static const TDTableMetaData meta([](const TableBytes* data) { return Parse(data); }, TABLE_NAME);
    return meta;
}

TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
    // With the prefix "zh" the name is "language_zh" and the file "config/language_zh.txt"; if
    // that file does not exist, the plain "language" table is used.
    const std::string name = FormatTableName(TABLE_NAME, I18Mgr::S()->langugePrefix());
    if (FileMgr::S()->FileExists("config/" + name + ".txt"))
        return TDTableMetaData([](const TableBytes* data) { return Parse(data); }, name);
    return metaData();
}

void TDLanguageTable::DumppAllKey() {
    AdoptLoaded();
    const Table& table = Current();
    // Logs the keys from the last row to the first.
    for (auto it = table.list.rbegin(); it != table.list.rend(); ++it) Log::i("{0}", it->m_Id);
}

int TDLanguageTable::count() {
    AdoptLoaded();
    return static_cast<int>(Current().list.size());
}

std::vector<TDLanguage> TDLanguageTable::dataList() {
    AdoptLoaded();
    return Current().list;
}

}  // namespace Morvik
