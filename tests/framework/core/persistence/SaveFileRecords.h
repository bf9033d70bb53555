/*
 * Defines the records and fills them with fixed values, so that each run produces the same data to
 * compare with stored files. Each type lists its members by name in a table returned by Fields(),
 * and the serializer works from that table. FormsRecord gathers many member types with edge
 * values, while FarmRecord holds many similar slots. Changing a member name, the order of a table
 * or a filled value changes the written bytes, and the stored files no longer match.
 */
#pragma once
// Records whose files under fixtures/ were written by an earlier build of the
// save code. Their values cover the number forms, texts and containers a
// save file can hold, so a change of the JSON code that alters one byte of a
// save file shows up as a failing comparison.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/persistence/FieldTable.h"

namespace save_fixtures {

// 200 does not fit a signed 8-bit integer, so Ripe would turn negative if the value passed through
// one.
enum class Stage : std::uint8_t { Seed = 0, Sprout = 3, Ripe = 200 };

// The fill code sets slots by position, as in Slot{9, 4, ...}, so the order of the members matters
// there as well as in the table.
struct Slot {
    int m_Id = 0;
    int m_CropId = 0;
    std::int64_t m_PlantTime = 0;
    float m_Speed = 1;
    bool m_HasWorm = false;
    std::string m_Name;
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const Morvik::FieldTable<Slot>& Fields() {
        static const Morvik::FieldTable<Slot> table{
            {"m_Id", &Slot::m_Id},       {"m_CropId", &Slot::m_CropId},   {"m_PlantTime", &Slot::m_PlantTime},
            {"m_Speed", &Slot::m_Speed}, {"m_HasWorm", &Slot::m_HasWorm}, {"m_Name", &Slot::m_Name},
        };
        return table;
    }
};

struct FormsRecord {
    static constexpr std::string_view TYPE_NAME = "Tallowin.Test.FormsRecord";
    std::vector<float> m_Floats;
    std::vector<double> m_Doubles;
    std::vector<std::int64_t> m_Longs;
    std::uint64_t m_Unsigned = 0;
    std::int8_t m_Small = 0;
    std::uint16_t m_Short = 0;
    Stage m_Stage = Stage::Seed;
    std::vector<std::string> m_Texts;
    std::map<int, std::string> m_ById;
    std::map<std::string, double> m_ByName;
    std::map<std::int64_t, std::vector<int>> m_Lists;
    // FilledForms leaves this and m_NoSlot unset, so the written record also contains an empty
    // optional and a null pointer.
    std::optional<float> m_NoFloat;
    std::optional<std::string> m_SomeText;
    std::unique_ptr<Slot> m_NoSlot;
    std::shared_ptr<Slot> m_Slot;
    std::vector<std::vector<Slot>> m_Rows;
    // FilledForms does not set this either, so the initial value true is what gets written.
    bool m_On = true;
    static const Morvik::FieldTable<FormsRecord>& Fields() {
        static const Morvik::FieldTable<FormsRecord> table{
            {"m_Floats", &FormsRecord::m_Floats},
            {"m_Doubles", &FormsRecord::m_Doubles},
            {"m_Longs", &FormsRecord::m_Longs},
            {"m_Unsigned", &FormsRecord::m_Unsigned},
            {"m_Small", &FormsRecord::m_Small},
            {"m_Short", &FormsRecord::m_Short},
            {"m_Stage", &FormsRecord::m_Stage},
            {"m_Texts", &FormsRecord::m_Texts},
            {"m_ById", &FormsRecord::m_ById},
            {"m_ByName", &FormsRecord::m_ByName},
            {"m_Lists", &FormsRecord::m_Lists},
            {"m_NoFloat", &FormsRecord::m_NoFloat},
            {"m_SomeText", &FormsRecord::m_SomeText},
            {"m_NoSlot", &FormsRecord::m_NoSlot},
            {"m_Slot", &FormsRecord::m_Slot},
            {"m_Rows", &FormsRecord::m_Rows},
            {"m_On", &FormsRecord::m_On},
        };
        return table;
    }
};

inline FormsRecord FilledForms() {
    FormsRecord r;
    // Includes the largest finite float, the smallest normal one, and 16777216 (2 to the 24th),
    // above which a float can no longer hold every integer. Values such as 0.1f have no exact
    // binary form and show how many digits the writer picks.
    r.m_Floats = {0.0f,       1.0f,      5.0f,    0.1f,    0.3f,  2.5f,          -7.25f,          1e-7f,
                  1e6f,       123456.7f, 0.0005f, 0.0001f, 1e20f, 3.4028235e38f, 1.17549435e-38f, 16777216.0f,
                  0.33333334f};
    // Includes the smallest and largest positive finite doubles. 9007199254740993 is 2 to the 53rd
    // plus 1, which a double cannot hold, so the stored value is 9007199254740992.
    r.m_Doubles = {0.0,
                   1.0,
                   0.1,
                   1e6,
                   1e15,
                   1e16,
                   1e-5,
                   0.0001,
                   0.0005,
                   0.001,
                   123.456,
                   -2.5e-8,
                   1e300,
                   5e-324,
                   1.7976931348623157e308,
                   9007199254740993.0,
                   3.141592653589793,
                   100.0,
                   1e21};
    // 2147483648 is one more than a 32-bit int holds, and -9007199254740993 would lose its last
    // digit if it passed through a double.
    r.m_Longs = {0,
                 -1,
                 2147483648LL,
                 -9007199254740993LL,
                 std::numeric_limits<std::int64_t>::min(),
                 std::numeric_limits<std::int64_t>::max(),
                 1767225600000LL};
    r.m_Unsigned = std::numeric_limits<std::uint64_t>::max();
    r.m_Small = -128;
    r.m_Short = 65535;
    r.m_Stage = Stage::Ripe;
    // The zero byte is added as a separate one-character string, because text taken from a plain C
    // string would end there. The other entries hold characters that JSON or XML must escape, and
    // text of several bytes per character.
    r.m_Texts = {"",
                 "plain",
                 "quote\" back\\ slash/ tab\t new\n cr\r bs\b ff\f",
                 std::string("ctl \x01\x1f del \x7f nul", 15) + std::string(1, '\0') + "end",
                 "小麦 与 水稻",
                 "emoji \xF0\x9F\x8C\xBD and \xE2\x82\xAC",
                 "<tag attr='1'>&amp;</tag>"};
    r.m_ById = {{-5, "minus five"}, {0, "zero"}, {3, "三"}, {1000000, "million"}};
    // A std::map is walked in key order, not in the order written here. Strings compare by
    // unsigned bytes, so the key starting with "a" comes first, then "z", and the non-ASCII key
    // last.
    r.m_ByName = {{"麦", 0.5}, {"a key with \"quote\"", -1.0}, {"z", 1e-9}};
    r.m_Lists = {{-1, {}}, {1767225600000LL, {1, 2, 3}}};
    r.m_SomeText = "present";
    r.m_Slot = std::make_shared<Slot>(Slot{9, 4, 1767225600123LL, 1.5f, true, "最好的"});
    // The rows hold two slots, none and one. Slot{} puts a slot with only default values, among
    // them a speed of 1, into the data.
    r.m_Rows = {{Slot{1, 2, 3, 0.2f, false, "a"}, Slot{}}, {}, {Slot{7, 0, -1, 9.9f, true, "田"}}};
    return r;
}

struct FarmRecord {
    static constexpr std::string_view TYPE_NAME = "Tallowin.Test.FarmRecord";
    int m_Coin = 0;
    std::vector<Slot> m_Slots;
    std::map<int, int> m_Warehouse;
    static const Morvik::FieldTable<FarmRecord>& Fields() {
        static const Morvik::FieldTable<FarmRecord> table{
            {"m_Coin", &FarmRecord::m_Coin},
            {"m_Slots", &FarmRecord::m_Slots},
            {"m_Warehouse", &FarmRecord::m_Warehouse},
        };
        return table;
    }
};

// A farm of some hundred slots with varied values (a fixed sequence, no
// library random engine, so it is the same everywhere).
inline FarmRecord FilledFarm() {
    FarmRecord r;
    r.m_Coin = 123456;
    std::uint32_t state = 12345;
    // Unsigned arithmetic wraps at 2 to the 32nd by definition, so the sequence is the same on
    // each platform. A draw takes bits 8 to 23 and lies in 0 to 65535. From 12345 the first state
    // is 3554416254, which gives 56342, and 56342 % 40 makes the first m_CropId 22.
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFFu;
    };
    // Each turn draws five numbers in separate statements, which fixes their order. Adding,
    // removing or moving a draw shifts the values that follow it.
    for (int i = 0; i < 300; ++i) {
        Slot slot;
        slot.m_Id = i;
        slot.m_CropId = static_cast<int>(next() % 40);
        slot.m_PlantTime = 1767225600000LL + static_cast<std::int64_t>(next()) * 1000;
        // Gives 0.0 to 9.9 in steps of a tenth, mostly values a float cannot hold exactly.
        slot.m_Speed = static_cast<float>(next() % 100) / 10.0f;
        slot.m_HasWorm = next() % 5 == 0;
        slot.m_Name = "麦田" + std::to_string(i);
        // The keys run from 0 to 2093 in steps of 7, so no entry overwrites another.
        r.m_Warehouse[i * 7] = static_cast<int>(next() % 1000);
        r.m_Slots.push_back(std::move(slot));
    }
    return r;
}

}  // namespace save_fixtures
