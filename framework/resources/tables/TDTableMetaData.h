#pragma once
// What a table load needs to know of one table: its file name and its parse
// entry; and the start-up lists the game's table module fills.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/resources/tables/DataStreamReader.h"

namespace Morvik {

// The outcome of one parse entry; the loader logs a failure.
struct [[nodiscard]] TableParseResult {
    bool ok = true;
    std::string error;

    static TableParseResult Success() { return {}; }
    static TableParseResult Failure(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

// A parse entry: the file's bytes, null when the file is missing.
using DTableOnParse = std::function<TableParseResult(const TableBytes* fileData)>;

class TDTableMetaData {
public:
    TDTableMetaData(DTableOnParse onParse, std::string tName)
        : m_TableName(std::move(tName)), m_OnParse(std::move(onParse)) {}

    const std::string& tableName() const { return m_TableName; }
    void set_tableName(std::string name) { m_TableName = std::move(name); }
    const DTableOnParse& onParse() const { return m_OnParse; }

private:
    std::string m_TableName;
    DTableOnParse m_OnParse;
};

// Filled on the main thread by the game's table module before the start-up load.
class TableConfig {
public:
    static inline std::vector<TDTableMetaData> preLoadTableArray;
    static inline std::vector<TDTableMetaData> delayLoadTableArray;
};

}  // namespace Morvik
