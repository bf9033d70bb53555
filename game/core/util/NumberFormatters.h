#pragma once
// Number-to-text formatters: Chinese numerals (both ways), coin amounts with
// the unit table's suffixes, big numbers shortened to K/M/B..., and a count
// kept in four stored levels of a thousand each.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/helpers/BigInteger.h"

namespace Tallowin::Game {

// The value tree of the Chinese-numeral parser: (Left + Num) x Unit + Right.
struct UumNode {
    std::string Num;
    std::string Unit;
    std::unique_ptr<UumNode> Left;
    std::unique_ptr<UumNode> Right;

    std::int64_t CalcVal() const;
};

class CNConvertor {
public:
    // One group of four decimal digits and its unit (none, "万" or "亿").
    struct DigitUumNode {
        int Thousand = 0, Hundred = 0, Ten = 0, One = 0;
        std::string SpecialUnit;
        std::string ToString() const;
    };

    // The Chinese numerals of num (0 or above; 0 gives the empty text).
    static std::string UnProcess(std::int64_t num);
    // Parses numerals into node. An empty input leaves no node; a text with
    // no unit after its first character leaves node as it was. A shape it
    // cannot read answers false with "input:" and the trimmed input in error.
    static bool Process(std::unique_ptr<UumNode>& node, std::string_view input, std::string& error);

    // The value of a numeral or unit character; -1 for anything else.
    static std::int64_t NumValue(std::string_view numeral);
    static std::int64_t UnitValue(std::string_view unit);
};

class DoubleFormater {
public:
    // Up to 999 the whole part; above, three significant places and the unit
    // table's suffix of the power of a thousand ("12.35" + unit).
    static std::string FormatCoin(double coin);
    static std::string GetUnit(int index);
};

class BigIntToShortHelper {
public:
    // Above 1000 the largest power of a thousand it exceeds, "1.50K"; with
    // showtype the long name after seq, "1.50 Thousand".
    static std::string BigToShortString(const Morvik::BigInteger& num, bool showtype, std::string_view seq);
    static std::string GetString(const Morvik::BigInteger& num, const Morvik::BigInteger& index,
                                 std::string_view sympol, std::string_view seg);
};

// A count in four stored levels: billions, then millions, thousands and the
// rest, each below the billions holding 0 to 999. Every operation reloads
// the stored levels first.
class MeasureUnitHelper {
public:
    static constexpr std::string_view BILL_KEY = "Bill_count_key";
    static constexpr std::string_view MILL_KEY = "mill_count_key";
    static constexpr std::string_view THOUSAND_KEY = "thousand_count_key";
    static constexpr std::string_view NORMAL_KEY = "normal_count_key";

    static void Init();
    static void Save();
    // Adds each amount (-999..999) at its level with carry and borrow; saves
    // and answers true only when all four additions hold.
    static bool AddCount(int BCount, int MCount, int KCount, int normal);
    static std::string GetTotalCount();
    // Whether the stored count is at least the given one.
    static bool CompareToTotal(int BCount, int MCount, int KCount, int normal);

    static int billions() { return s_Levels[3]; }
    static int millions() { return s_Levels[2]; }
    static int thousands() { return s_Levels[1]; }
    static int rest() { return s_Levels[0]; }

private:
    static bool AddAtLevel(int level, int amount);
    static inline int s_Levels[4] = {0, 0, 0, 0};  // rest, thousands, millions, billions
};

}  // namespace Tallowin::Game
