#pragma once
// The shape every data table shares: a row class TD<Name> that lists its
// columns once, and a static table class TD<Name>Table with the parse entry,
// the row map, the row list and the lookup. A new table is one declaration:
//
//   class TDCrops : public Morvik::TableRow<TDCrops> {
//   public:
//       static constexpr std::string_view NAME = "TDCrops";
//       int id() const { return m_Id; }
//       const std::string& name() const { return m_Name; }
//       static const Morvik::TableColumns<TDCrops>& Columns() {
//           static const Morvik::TableColumns<TDCrops> columns{
//               {"Id", &TDCrops::m_Id},
//               {"Name", &TDCrops::m_Name},
//           };
//           return columns;
//       }
//   private:
//       int m_Id = 0;
//       std::string m_Name;
//   };
//
//   class TDCropsTable : public Morvik::TDTable<TDCropsTable, TDCrops, &TDCrops::id> {
//   public:
//       static constexpr std::string_view FILE_NAME = "Crops";
//   };
//
// A row class may define Reset() (values derived from the read fields, run
// after each row is read); a table class may define CLASS_NAME (its name in
// log lines, when not the row's name plus "Table"), CompleteRowAdd(Row&)
// (each accepted row) and OnRowsInstalled() (after a parse put its rows in
// place: rebuild the table's own lookups there from dataList()).
//
// A parse fills fresh containers and puts them in place when it ends. If it
// fails, a table that already holds the rows of a successful parse keeps
// them; a table that never loaded takes the rows read before the failure.
// Rows are shared, so a row a caller holds stays valid after a reload (it
// keeps the rows of its load alive with it).
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/Math.h"
#include "framework/core/log/Log.h"
#include "framework/resources/tables/DataStreamReader.h"
#include "framework/resources/tables/TDTableMetaData.h"

namespace Morvik {

// One column of a row class: its name in the file and the member it fills.
template <typename Row>
class TableColumn {
public:
    using Member = std::variant<int Row::*, std::int64_t Row::*, float Row::*, double Row::*, bool Row::*,
                                std::string Row::*, engine::Vec2 Row::*, engine::Vec3 Row::*>;

    template <typename T>
    TableColumn(std::string_view name, T Row::*member) : m_Name(name), m_Member(member) {}

    std::string_view name() const { return m_Name; }

    void Read(Row& row, DataStreamReader& dataR) const {
        std::visit([&](auto member) { ReadInto(row.*member, dataR); }, m_Member);
    }

private:
    static void ReadInto(int& value, DataStreamReader& dataR) { value = dataR.ReadInt(); }
    static void ReadInto(std::int64_t& value, DataStreamReader& dataR) { value = dataR.ReadInt64(); }
    static void ReadInto(float& value, DataStreamReader& dataR) { value = dataR.ReadFloat(); }
    static void ReadInto(double& value, DataStreamReader& dataR) { value = dataR.ReadDouble(); }
    static void ReadInto(bool& value, DataStreamReader& dataR) { value = dataR.ReadBool(); }
    static void ReadInto(std::string& value, DataStreamReader& dataR) { value.assign(dataR.ReadStringView()); }
    static void ReadInto(engine::Vec2& value, DataStreamReader& dataR) { value = dataR.ReadVector2(); }
    static void ReadInto(engine::Vec3& value, DataStreamReader& dataR) { value = dataR.ReadVector3(); }

    std::string_view m_Name;
    Member m_Member;
};

template <typename Row>
using TableColumns = std::vector<TableColumn<Row>>;

// Base of a row class: the column map and the row reader from Row::Columns().
template <typename Row>
class TableRow {
public:
    // Column name -> field number, in declaration order.
    static FieldHeadIndex GetFieldHeadIndex() {
        FieldHeadIndex index;
        const TableColumns<Row>& columns = Row::Columns();
        for (std::size_t i = 0; i < columns.size(); ++i)
            index.emplace(std::string(columns[i].name()), static_cast<int>(i));
        return index;
    }

    // Reads the reader's current row; columns the row does not know are skipped.
    void ReadRow(DataStreamReader& dataR, const std::vector<int>& filedIndex) {
        const TableColumns<Row>& columns = Row::Columns();
        Row& self = static_cast<Row&>(*this);
        for (int pos = dataR.MoreFieldOnRow(); pos != -1; pos = dataR.MoreFieldOnRow()) {
            int field =
                static_cast<std::size_t>(pos) < filedIndex.size() ? filedIndex[static_cast<std::size_t>(pos)] : -1;
            if (field >= 0 && static_cast<std::size_t>(field) < columns.size())
                columns[static_cast<std::size_t>(field)].Read(self, dataR);
            else
                dataR.SkipField();
        }
    }

    void Reset() {}
};

namespace table_detail {
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
}  // namespace table_detail

template <typename Derived, typename Row, auto KeyGetter>
class TDTable {
public:
    using RowPtr = std::shared_ptr<Row>;
    using Key = std::remove_cvref_t<std::invoke_result_t<decltype(KeyGetter), const Row&>>;
    // Text keys are looked up without building a string.
    using KeyArg = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    static const TDTableMetaData& metaData() {
        static const TDTableMetaData meta([](const TableBytes* fileData) { return Derived::Parse(fileData); },
                                          std::string(Derived::FILE_NAME));
        return meta;
    }

    // The name in the table's log lines: Derived::CLASS_NAME when it has one.
    static const std::string& TableClassName() {
        static const std::string name = [] {
            if constexpr (requires { Derived::CLASS_NAME; })
                return std::string(Derived::CLASS_NAME);
            else
                return std::string(Row::NAME) + "Table";
        }();
        return name;
    }

    static TableParseResult Parse(const TableBytes* fileData) {
        DataStreamReader dataR(fileData);
        auto fresh = std::make_unique<Storage>();
        TableParseResult result = ReadRows(dataR, *fresh);
        if (result.ok || !s_Loaded) {
            std::swap(StoragePtr(), fresh);
            if (result.ok) s_Loaded = true;
            Derived::OnRowsInstalled();
        } else {
            Log::e("{0} keeps the {1} rows of its last load", TableClassName(), count());
        }
        if (result.ok) Log::i(std::string("Parse Success ").append(Row::NAME));
        return result;
    }
    static TableParseResult Reload(const TableBytes* fileData) { return Derived::Parse(fileData); }

    static int count() { return static_cast<int>(StoragePtr()->map.size()); }
    static const std::vector<RowPtr>& dataList() { return StoragePtr()->list; }

    // The row of that key; logs a warning and gives null when there is none.
    static RowPtr GetData(KeyArg key) {
        if (RowPtr row = FindData(key)) return row;
        Log::w(std::string("Can't find key {0} in ").append(Row::NAME), key);
        return nullptr;
    }
    // The same without the warning, for callers that expect misses.
    static RowPtr FindData(KeyArg key) {
        const Storage& storage = *StoragePtr();
        auto it = storage.map.find(key);
        return it == storage.map.end() ? nullptr : storage.list[it->second];
    }

    // Puts rows made in code in place of the table's, as a parse would (each
    // row's Reset runs, a repeated key is logged and dropped).
    static void ReplaceRows(std::vector<Row> rows) {
        auto fresh = std::make_unique<Storage>();
        auto block = std::make_shared<std::vector<Row>>(std::move(rows));
        fresh->list.reserve(block->size());
        for (Row& row : *block) {
            row.Reset();
            if (OnAddRow(*fresh, RowPtr(block, &row))) Derived::CompleteRowAdd(row);
        }
        std::swap(StoragePtr(), fresh);
        s_Loaded = true;
        Derived::OnRowsInstalled();
    }

    // Forgets every row, as before the first load.
    static void Clear() {
        StoragePtr() = std::make_unique<Storage>();
        s_Loaded = false;
        Derived::OnRowsInstalled();
    }

    static void CompleteRowAdd(Row&) {}
    static void OnRowsInstalled() {}

private:
    using Hash = std::conditional_t<std::is_same_v<Key, std::string>, table_detail::TextHash, std::hash<Key>>;
    using Equal = std::conditional_t<std::is_same_v<Key, std::string>, std::equal_to<>, std::equal_to<Key>>;

    // The rows of one parse live in one block; every row pointer shares it,
    // so one allocation serves a whole table. The map's nodes come from an
    // arena that goes with the storage.
    struct Storage {
        std::pmr::monotonic_buffer_resource arena;
        std::pmr::unordered_map<Key, std::uint32_t, Hash, Equal> map{&arena};  // key -> index in list
        std::vector<RowPtr> list;
    };

    static std::unique_ptr<Storage>& StoragePtr() {
        static std::unique_ptr<Storage> storage = std::make_unique<Storage>();
        return storage;
    }

    static TableParseResult ReadRows(DataStreamReader& dataR, Storage& fresh) {
        if (dataR.failed()) return TableParseResult::Failure(dataR.error());
        const int rows = dataR.GetRowCount();
        if (rows <= 0) return TableParseResult::Success();
        std::vector<int> filedIndex = dataR.GetFieldIndex(Row::GetFieldHeadIndex());
        auto block = std::make_shared<std::vector<Row>>(static_cast<std::size_t>(rows));
        fresh.list.reserve(static_cast<std::size_t>(rows));
        fresh.map.reserve(static_cast<std::size_t>(rows));
        for (Row& row : *block) {
            row.ReadRow(dataR, filedIndex);
            if (dataR.failed()) return TableParseResult::Failure(dataR.error());
            row.Reset();
            if (OnAddRow(fresh, RowPtr(block, &row))) Derived::CompleteRowAdd(row);
        }
        return TableParseResult::Success();
    }

    // The first row of a key wins; a later one is logged and dropped.
    static bool OnAddRow(Storage& storage, RowPtr row) {
        auto [it, added] =
            storage.map.try_emplace(std::invoke(KeyGetter, *row), static_cast<std::uint32_t>(storage.list.size()));
        if (!added) {
            Log::e("Invaild,  " + TableClassName() + " Id already exists {0}", it->first);
            return false;
        }
        storage.list.push_back(std::move(row));
        return true;
    }

    static inline bool s_Loaded = false;  // holds the rows of a successful parse
};

}  // namespace Morvik
