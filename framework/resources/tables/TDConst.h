#pragma once
// The const table: named tuning values as text, each also read as an
// integer and a float. After loading it is indexed by an enumeration whose
// member names are the keys (InitArrays), and queried by member with a
// default.
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/events/EnumNames.h"
#include "framework/core/helpers/Helper.h"
#include "framework/resources/tables/TDTable.h"

namespace Morvik {

class TDConst : public TableRow<TDConst> {
public:
    static constexpr std::string_view NAME = "TDConst";

    int id() const { return m_Id; }
    const std::string& key() const { return m_Key; }
    const std::string& value() const { return m_Value; }
    const std::string& StringVal() const { return m_Value; }
    int IntVal() const { return m_IntVal; }
    float FloatVal() const { return m_FloatVal; }

    static const TableColumns<TDConst>& Columns() {
        static const TableColumns<TDConst> columns{
            {"Id", &TDConst::m_Id},
            {"Key", &TDConst::m_Key},
            {"Value", &TDConst::m_Value},
        };
        return columns;
    }
    // The number views of the value text; 0 when it is not a number.
    void Reset() {
        m_IntVal = Helper::String2Int(m_Value);
        m_FloatVal = Helper::String2Float(m_Value);
    }
    static DataStreamReader::FieldType GetFieldTypeInNew(std::string_view) {
        return DataStreamReader::FieldType::Unkown;
    }

private:
    int m_Id = 0;
    std::string m_Key;
    std::string m_Value;
    int m_IntVal = 0;
    float m_FloatVal = 0;
};

class TDConstTable : public TDTable<TDConstTable, TDConst, &TDConst::key> {
public:
    static constexpr std::string_view FILE_NAME = "const";
    using TDTable::GetData;

    // Builds the index for an enumeration: entry i is the row whose key is
    // the name of the member with value i (empty when there is none). A
    // reload keeps the old index until this runs again.
    template <typename E>
    requires NamedEnum<E>
    static void InitArrays() {
        std::span<const EnumMember<E>> members(EnumMembers(E{}));
        long long largest = -1;
        for (const EnumMember<E>& member : members) largest = std::max<long long>(largest, ToIndex(member.value));
        std::vector<std::shared_ptr<TDConst>> index(static_cast<std::size_t>(largest + 1));
        for (std::size_t i = 0; i < index.size(); ++i) {
            std::string_view name = EnumName(static_cast<E>(i));
            if (!name.empty()) index[i] = FindData(name);
        }
        m_DataArray = std::move(index);
    }

    template <typename E>
    static int QueryInt(E type, int defaultValue) {
        auto row = GetData(ToIndex(type));
        return row ? row->IntVal() : defaultValue;
    }
    template <typename E>
    static float QueryFloat(E type, float defaultValue) {
        auto row = GetData(ToIndex(type));
        return row ? row->FloatVal() : defaultValue;
    }
    template <typename E>
    static std::string QueryString(E type, std::string_view defaultValue) {
        auto row = GetData(ToIndex(type));
        return row ? row->value() : std::string(defaultValue);
    }

private:
    template <typename E>
    static long long ToIndex(E value) {
        if constexpr (std::is_enum_v<E>)
            return static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
        else
            return static_cast<long long>(value);
    }
    // The index entry at a position; outside the index is logged.
    static std::shared_ptr<TDConst> GetData(long long index);

    static inline std::vector<std::shared_ptr<TDConst>> m_DataArray;
};

}  // namespace Morvik
