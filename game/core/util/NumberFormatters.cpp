/*
 * Turns numbers into short or Chinese text and reads Chinese numerals back. CNConvertor::UnProcess
 * writes a number in groups of four digits, while Process builds a tree of UumNode around the
 * largest unit, which CalcVal evaluates. DoubleFormater and BigIntToShortHelper shorten large
 * amounts, the first with suffixes from the unit table, which has to be loaded by then, the second
 * with names fixed in the code. MeasureUnitHelper keeps an amount in four base-1000 levels stored
 * in the preferences and reloads them before it adds, prints or compares.
 */
#include "game/core/util/NumberFormatters.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/scene/Preferences.h"
#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"
#include "game/core/tables/GameTables.h"

namespace Tallowin::Game {

namespace {

// The parser's search order.
constexpr std::array<std::string_view, 5> kUnits = {"亿", "万", "千", "百", "十"};
// Zero is kept apart, so a numeral's index plus 1 is its digit, and IsNumeral does not count zero
// as a numeral.
constexpr std::array<std::string_view, 9> kNumbers = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view kZero = "零";

// Takes a single digit, 0 to 9; anything larger would index past the array.
std::string Numeral(int digit) { return digit == 0 ? std::string(kZero) : std::string(kNumbers[digit - 1]); }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop forever. One pass therefore turns three zeros into two, which is why
    // CollapseZeros repeats it.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// "零零" to "零" until the text no longer shrinks.
void CollapseZeros(std::string& text) {
    std::string twice(kZero);
    twice.append(kZero);
    // Starting one above the current size forces a first pass.
    for (std::size_t before = text.size() + 1; text.size() < before;) {
        before = text.size();
        ReplaceAll(text, twice, kZero);
    }
}

void TrimZeros(std::string& text) {
    while (text.rfind(kZero, 0) == 0) text.erase(0, kZero.size());
    // The size test has to come first: on a shorter text the unsigned subtraction would wrap and
    // compare would throw.
    while (text.size() >= kZero.size() && text.compare(text.size() - kZero.size(), kZero.size(), kZero) == 0)
        text.erase(text.size() - kZero.size());
}

// One UTF-8 string per character.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> out;
    // Works on code points, because a Chinese character takes several bytes in UTF-8 and Process
    // needs positions counted in characters.
    for (char32_t c : engine::decode_utf8(text)) {
        std::string one;
        engine::append_utf8(one, c);
        out.push_back(std::move(one));
    }
    return out;
}

bool IsNumeral(const std::string& c) {
    for (std::string_view n : kNumbers)
        if (c == n) return true;
    return false;
}

bool IsUnit(const std::string& c) {
    for (std::string_view u : kUnits)
        if (c == u) return true;
    return false;
}

std::string Join(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < chars.size(); ++i) out += chars[i];
    return out;
}

std::string Trimmed(std::string_view text) { return std::string(engine::trim_blanks(text)); }

// A float's shortest text, "12.35", "2" (no trailing ".0").
std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::int64_t UumNode::CalcVal() const {
    const std::int64_t left = Left ? Left->CalcVal() : 0;
    const std::int64_t right = Right ? Right->CalcVal() : 0;
    // Left holds what stands before the numeral and is scaled together with it. For 三百二十五万六千 the
    // top node is 五 with unit 万, Left is 320 and Right is 6000, so the value is (320 + 5) * 10000
    // + 6000 = 3256000.
    return (left + CNConvertor::NumValue(Num)) * CNConvertor::UnitValue(Unit) + right;
}

std::int64_t CNConvertor::NumValue(std::string_view numeral) {
    if (numeral == kZero) return 0;
    for (std::size_t i = 0; i < kNumbers.size(); ++i)
        if (numeral == kNumbers[i]) return static_cast<std::int64_t>(i) + 1;
    // Marks text that is not a numeral. Process checks the numeral before it makes a node, so a
    // parsed tree does not bring this value into CalcVal.
    return -1;
}

std::int64_t CNConvertor::UnitValue(std::string_view unit) {
    // The last entry serves a lone numeral: Process stores 五 with the unit 一, which is worth 5 *
    // 1.
    static constexpr std::pair<std::string_view, std::int64_t> mapping[] = {
        {"亿", 100000000}, {"万", 10000}, {"千", 1000}, {"百", 100}, {"十", 10}, {"一", 1}};
    for (const auto& [name, value] : mapping)
        if (unit == name) return value;
    return -1;
}

std::string CNConvertor::DigitUumNode::ToString() const {
    // Zeros are written generously as placeholders and merged at the end. For 1005 the steps give
    // 一千, 零, 零 and 五, and CollapseZeros leaves 一千零五.
    std::string text = Thousand > 0 ? Numeral(Thousand) + "千" : std::string(kZero);
    if (Hundred > 0)
        text += Numeral(Hundred) + "百";
    else if (Ten != 0 || One != 0)
        text += kZero;
    if (Ten > 0)
        text += Numeral(Ten) + "十";
    else if (One > 0)
        text += kZero;
    if (One > 0) text += Numeral(One);
    CollapseZeros(text);
    if (text == kZero) return text;
    return text + SpecialUnit;
}

// Splits the number into groups of four digits, lowest first, and joins their texts from the
// highest down. 10203 gives the groups 1 and 0203, written 零一万 and 零二百零三; trimming the leading
// zero leaves 一万零二百零三. A negative number gives an empty string.
std::string CNConvertor::UnProcess(std::int64_t num) {
    if (num < 0) return {};
    std::vector<DigitUumNode> groups;
    std::int64_t rest = num;
    do {
        DigitUumNode group;
        group.One = static_cast<int>(rest % 10);
        group.Ten = static_cast<int>(rest / 10 % 10);
        group.Hundred = static_cast<int>(rest / 100 % 10);
        group.Thousand = static_cast<int>(rest / 1000 % 10);
        const std::size_t k = groups.size();
        group.SpecialUnit = k == 0 ? "" : (k % 2 == 1 ? "万" : "亿");
        groups.push_back(group);
        rest /= 10000;
    } while (rest > 0);
    std::string text;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) text += it->ToString();
    TrimZeros(text);
    CollapseZeros(text);
    // Ten to nineteen are written without the leading one: 12 becomes 十二, not 一十二.
    if (num >= 10 && num <= 19 && text.rfind(kNumbers[0], 0) == 0) text.erase(0, kNumbers[0].size());
    return text;
}

bool CNConvertor::Process(std::unique_ptr<UumNode>& node, std::string_view input, std::string& error) {
    std::string text(input);
    while (text.size() >= kZero.size() && text.compare(text.size() - kZero.size(), kZero.size(), kZero) == 0)
        text.erase(text.size() - kZero.size());
    // Blank text, or text of zeros alone, is a success with a null node, which CalcVal counts as
    // 0. The recursion relies on this when nothing stands before or after a unit.
    if (Trimmed(text).empty()) {
        node.reset();
        return true;
    }
    const std::vector<std::string> chars = Characters(text);
    auto fail = [&] {
        // In a nested call this names the inner piece that failed, not the whole text.
        error = "input:" + Trimmed(input);
        return false;
    };
    if (chars.size() == 1) {
        if (!IsNumeral(chars[0])) return fail();
        node = std::make_unique<UumNode>(UumNode{chars[0], "一", nullptr, nullptr});
        return true;
    }
    if (chars.size() == 2) {
        // Two characters have to be a numeral followed by a unit, as in 二十.
        if (!IsNumeral(chars[0]) || !IsUnit(chars[1])) return fail();
        node = std::make_unique<UumNode>(UumNode{chars[0], chars[1], nullptr, nullptr});
        return true;
    }
    // Trying the largest unit first puts the split at the top level. 三百二十五万六千 is split at 万, with
    // 五 as the numeral, 三百二十 on the left and 六千 on the right, and both sides are parsed the same
    // way.
    for (std::string_view unit : kUnits) {
        std::size_t p = 0;
        while (p < chars.size() && chars[p] != unit) ++p;
        if (p == chars.size() || p == 0) continue;
        if (!IsNumeral(chars[p - 1])) return fail();
        // The node is built aside and handed over only after both sides have parsed, so a failure
        // in either leaves the caller's node untouched.
        auto made = std::make_unique<UumNode>(UumNode{chars[p - 1], std::string(unit), nullptr, nullptr});
        if (!Process(made->Left, Join(chars, 0, p - 1), error)) return false;
        if (!Process(made->Right, Join(chars, p + 1, chars.size()), error)) return false;
        node = std::move(made);
        return true;
    }
    return true;  // no unit after the first character: node as it was
}

std::string DoubleFormater::FormatCoin(double coin) {
    // Small amounts are cut to whole numbers, not rounded: 12.9 shows as 12.
    if (coin <= 999) return std::to_string(static_cast<std::int64_t>(std::trunc(coin)));
    // Three decimals of scientific notation, halves rounded away from zero:
    // round the long decimal expansion by hand, printf rounds halves to even.
    char expansion[64];
    std::snprintf(expansion, sizeof expansion, "%.20E", coin);
    const std::string text(expansion);
    const std::size_t e = text.find('E');
    // NaN and infinity print without an E and are returned as printed.
    if (e == std::string::npos || e < 6) return text;
    int exponent = std::atoi(text.c_str() + e + 1);
    // Takes four digits around the decimal point, and the fifth decides the rounding. 12345 prints
    // as 1.2345...E+04, so the digits 1234 are followed by a 5 and become 1235.
    int mantissa = (text[0] - '0') * 1000 + (text[2] - '0') * 100 + (text[3] - '0') * 10 + (text[4] - '0');
    if (text[5] >= '5') ++mantissa;
    // Rounding up can spill into a fifth digit: 999960 gives 9999 and then 10000, which turns into
    // 1000 with exponent 6 and is shown as 1 with the next suffix.
    if (mantissa >= 10000) {
        mantissa /= 10;
        ++exponent;
    }
    static constexpr int kPowers[] = {1, 10, 100};
    // The remainder of the exponent places the decimal point within a group of three digits: 1235
    // with exponent 4 gives 1235 * 10 / 1000 = 12.35.
    const float shown = static_cast<float>(mantissa * kPowers[exponent % 3] / 1000.0);
    return FloatText(shown) + GetUnit(exponent / 3 - 2);
}

std::string DoubleFormater::GetUnit(int index) {
    // The row id is index + 1, and ids above 998 are not looked up. A row that is not found also
    // gives no suffix.
    if (index + 1 > 998) return {};
    TDUnitTable::RowPtr row = TDUnitTable::FindData(index + 1);
    return row ? row->second_part() : std::string();
}

std::string BigIntToShortHelper::BigToShortString(const Morvik::BigInteger& num, bool showtype, std::string_view seq) {
    struct Step {
        int power;
        std::string_view name, symbol;
    };
    static constexpr Step steps[] = {{30, "Nonillion", "Non"},  {27, "Octillion", "Oct"},    {24, "Septillion", "Sep"},
                                     {21, "Sextillion", "Sex"}, {18, "Quintillion", "Quin"}, {15, "Quadrillion", "Qua"},
                                     {12, "Trillion", "T"},     {9, "Billion", "B"},         {6, "Million", "M"},
                                     {3, "Thousand", "K"}};
    for (const Step& step : steps) {
        Morvik::BigInteger threshold(1);
        for (int i = 0; i < step.power; ++i) threshold *= Morvik::BigInteger(10);
        // Strictly greater, so exactly 1000 is printed in full as 1000, while 1500 becomes 1.50K.
        // Zero and negative numbers pass no threshold and are printed in full too.
        if (num > threshold) {
            const std::string_view symbol = showtype ? step.name : step.symbol;
            // One-letter symbols follow the number directly; longer symbols and full names get the
            // caller's separator in between.
            const bool bare = symbol == "T" || symbol == "B" || symbol == "M" || symbol == "K";
            return GetString(num, threshold, symbol, bare ? std::string_view() : seq);
        }
    }
    return num.ToString();
}

std::string BigIntToShortHelper::GetString(const Morvik::BigInteger& num, const Morvik::BigInteger& index,
                                           std::string_view sympol, std::string_view seg) {
    // The two decimals are cut, not rounded. For 1234567 and a threshold of 1000000 the remainder
    // 234567 divided by 10000 gives 23, so the text starts with 1.23. An index below 100 would
    // make this divisor 0, hence the check below.
    const Morvik::BigInteger hundredth = index / Morvik::BigInteger(100);
    std::string cents = hundredth == Morvik::BigInteger(0) ? std::string("0") : ((num % index) / hundredth).ToString();
    // Pads on the left, so a remainder worth 5 hundredths reads .05 and not .5.
    if (cents.size() < 2) cents.insert(0, 2 - cents.size(), '0');
    std::string text = (num / index).ToString();
    text.append(".").append(cents).append(seg).append(sympol);
    return text;
}

void MeasureUnitHelper::Init() {
    s_Levels[3] = engine::Preferences::get_int(BILL_KEY, 0);
    s_Levels[2] = engine::Preferences::get_int(MILL_KEY, 0);
    s_Levels[1] = engine::Preferences::get_int(THOUSAND_KEY, 0);
    s_Levels[0] = engine::Preferences::get_int(NORMAL_KEY, 0);
}

void MeasureUnitHelper::Save() {
    engine::Preferences::set_int(BILL_KEY, s_Levels[3]);
    engine::Preferences::set_int(MILL_KEY, s_Levels[2]);
    engine::Preferences::set_int(THOUSAND_KEY, s_Levels[1]);
    engine::Preferences::set_int(NORMAL_KEY, s_Levels[0]);
}

bool MeasureUnitHelper::AddAtLevel(int level, int amount) {
    int& value = s_Levels[level];
    value += amount;
    // The top level has nothing above it to carry into or borrow from, so it may grow past 999 and
    // fails when it drops below zero.
    if (level == 3) return value >= 0;
    if (value >= 1000) {
        // One carry is made per call, so a level stays within 0 to 999 when the amount lies
        // between -999 and 999.
        value -= 1000;
        return AddAtLevel(level + 1, 1);
    }
    if (value < 0) {
        // Borrows from the nearest higher level that is not zero and fills the levels between with
        // 999. With 1B, 0M, 0K and 5, taking 10 leaves 0B, 999M, 999K and 995.
        int lender = level + 1;
        while (lender <= 3 && s_Levels[lender] == 0) ++lender;
        if (lender > 3) return false;
        --s_Levels[lender];
        for (int i = level + 1; i < lender; ++i) s_Levels[i] = 999;
        value += 1000;
    }
    return true;
}

bool MeasureUnitHelper::AddCount(int BCount, int MCount, int KCount, int normal) {
    Init();
    // Stops at the first level that fails. The levels in memory may be half changed by then, but
    // nothing is saved, and the next operation reloads the stored ones through Init.
    const bool ok = AddAtLevel(0, normal) && AddAtLevel(1, KCount) && AddAtLevel(2, MCount) && AddAtLevel(3, BCount);
    if (ok) Save();
    return ok;
}

std::string MeasureUnitHelper::GetTotalCount() {
    Init();
    // Shows the highest level in use with the one below it as thousandths and drops the rest: 3B
    // and 250M give 3.25B.
    if (s_Levels[3] > 0) return FloatText(static_cast<float>(s_Levels[3]) + s_Levels[2] / 1000.0f) + "B";
    if (s_Levels[2] > 0) return FloatText(static_cast<float>(s_Levels[2]) + s_Levels[1] / 1000.0f) + "M";
    if (s_Levels[1] > 0) return FloatText(static_cast<float>(s_Levels[1]) + s_Levels[0] / 1000.0f) + "K";
    return std::to_string(s_Levels[0]);
}

bool MeasureUnitHelper::CompareToTotal(int BCount, int MCount, int KCount, int normal) {
    Init();
    // Listed from the highest level down, because std::array compares from the front and the first
    // difference decides: 1B beats 0B and 999M. This matches the order of the totals as long as M,
    // K and the normal count are each within 0 to 999.
    const std::array<int, 4> stored{s_Levels[3], s_Levels[2], s_Levels[1], s_Levels[0]};
    const std::array<int, 4> given{BCount, MCount, KCount, normal};
    return stored >= given;
}

}  // namespace Tallowin::Game
