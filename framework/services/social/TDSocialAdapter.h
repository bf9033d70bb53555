#pragma once
// The "social_adapter" table: keyed texts of the social services (random
// share texts, leaderboard names). Not among the tables loaded at start.
#include <string>
#include <string_view>

#include "framework/resources/tables/TDTable.h"

namespace Morvik {

class TDSocialAdapter : public TableRow<TDSocialAdapter> {
public:
    static constexpr std::string_view NAME = "TDSocialAdapter";

    const std::string& id() const { return m_Id; }
    const std::string& param1() const { return m_Param1; }
    const std::string& param2() const { return m_Param2; }

    static const TableColumns<TDSocialAdapter>& Columns() {
        static const TableColumns<TDSocialAdapter> columns{
            {"Id", &TDSocialAdapter::m_Id},
            {"Param1", &TDSocialAdapter::m_Param1},
            {"Param2", &TDSocialAdapter::m_Param2},
        };
        return columns;
    }

private:
    std::string m_Id;
    std::string m_Param1;
    std::string m_Param2;
};

class TDSocialAdapterTable : public TDTable<TDSocialAdapterTable, TDSocialAdapter, &TDSocialAdapter::id> {
public:
    static constexpr std::string_view FILE_NAME = "social_adapter";

    // The row, or null, without a log.
    static RowPtr GetData(std::string_view key) { return FindData(key); }
};

}  // namespace Morvik
