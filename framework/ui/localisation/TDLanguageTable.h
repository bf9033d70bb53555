#pragma once
// The language table: key and text pairs read from "config/language.txt" or
// "config/language_<prefix>.txt" (two columns read by position; "\n" in a
// text becomes a line break). A missing key reads as the key itself, with a
// warning; an invalid key ("", "-1", "null") reads as "".
//
// A load parses on the table worker thread into a fresh table that is handed
// over under a lock; the main thread takes it in at its next lookup (or when
// the load reports its end), so lookups never meet a table being filled.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/log/TextFormat.h"
#include "framework/resources/tables/TDTableMetaData.h"

namespace Morvik {

class TDLanguage {
public:
    const std::string& id() const { return m_Id; }
    const std::string& value() const { return m_Value; }

    std::string m_Id;
    std::string m_Value;
    int m_Index = 0;
};

class TDLanguageTable {
public:
    static constexpr const char* TABLE_NAME = "language";

    static std::string Get(std::string_view key);
    static std::string GetFormat(std::string_view key, const std::vector<FormatArg>& args);
    template <typename... Args>
    static std::string GetFormat(std::string_view key, const Args&... args) {
        return GetFormat(key, std::vector<FormatArg>{FormatArg(args)...});
    }
    static bool TryGet(std::string_view key, std::string& value);

    // The description of the current language's table (its own file when it exists).
    static TDTableMetaData GetLanguageMetaData();
    static std::string FormatTableName(std::string_view rawName, std::string_view key);
    static const TDTableMetaData& metaData();
    static void DumppAllKey();
    static int count();
    static std::vector<TDLanguage> dataList();

    // The parse entry: any thread.
    static TableParseResult Parse(const TableBytes* fileData);
    static TableParseResult Reload(const TableBytes* fileData) { return Parse(fileData); }
    // Takes in a table that a load finished; main thread. Lookups call it too.
    static void AdoptLoaded();
    // Forgets every row (tests).
    static void Clear();

private:
    struct Table {
        std::map<std::string, std::size_t, std::less<>> cache;
        std::vector<TDLanguage> list;
    };
    static void OnAddRow(Table& table, TDLanguage row);
    static Table& Current();
    static std::mutex& PendingLock();
    static std::unique_ptr<Table>& Pending();
};

}  // namespace Morvik
