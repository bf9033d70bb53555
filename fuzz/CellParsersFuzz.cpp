// The cell parsers and text helpers over arbitrary text: the first byte
// picks a splitter, the rest is the cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"

using Morvik::Helper;

// libFuzzer calls this once before the first input. Logging is switched off so that messages about
// malformed cells neither slow the run nor flood its output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Morvik::Log::set_Level(Morvik::LogLevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The splitter is read from data[0], so at least one byte is needed; exactly one byte leaves
    // an empty cell, which is tested like the rest.
    if (size == 0) return 0;
    // The count-and-character constructor keeps a zero byte as a splitter of length one; building
    // it from a C string would give an empty splitter instead.
    const std::string splitter(1, static_cast<char>(data[0]));
    const std::string_view cell(reinterpret_cast<const char*>(data + 1), size - 1);

    int i = Helper::String2Int(cell);
    int parsed = 0;
    // When TryParseInt accepts a cell, both integer parsers must agree on the value. When it
    // refuses, String2Int's answer is not checked.
    if (Helper::TryParseInt(cell, parsed) && parsed != i) std::abort();
    (void)Helper::String2Int64(cell);
    float f = Helper::String2Float(cell);
    // NaN is the one float value that differs from itself; infinity passes this check.
    if (f != f) std::abort();  // never NaN
    (void)Helper::String2Double(cell);
    (void)Helper::String2Bool(cell);
    (void)Helper::IsConfigStringValid(cell);

    auto pieces = Helper::String2ListString(cell, splitter);
    auto ints = Helper::String2ListInt(cell, splitter);
    // A piece that is no number must still hold its place in the int list: if "1,x,3" splits into
    // three strings, it must also give three ints.
    if (pieces.size() != ints.size()) std::abort();
    (void)Helper::String2ListFloat(cell, splitter);
    (void)Helper::String2ListBool(cell, splitter);
    (void)Helper::String2ObjectArray(cell, splitter);
    (void)Helper::ListInt2String(Helper::String2IntArray(cell, splitter), splitter[0]);
    (void)Helper::GetUrlParmDict(cell);

    (void)Helper::String2Vector2(cell, splitter);
    (void)Helper::String2Vector3(cell, splitter);
    (void)Helper::String2Color(cell, splitter);
    (void)Helper::String2ColorHex(cell);

    (void)Helper::SafeFormat(cell, cell);
    (void)Helper::SafeFormat(cell, 1, "two", 3.5, true);
    (void)Helper::GetCharacterCount(cell);
    (void)Helper::GetFuncName(cell);
    (void)Helper::GetFuncParams(cell);
    (void)Helper::GetClassName(cell);
    (void)Helper::GetFileNameFromPath(cell);
    (void)Helper::GetDirFromPath(cell);
    (void)Helper::BackDir(cell, data[0] % 8);
    (void)Helper::StringStartWith(cell, splitter);

    Morvik::RegexHelper regex;
    // The replacement contains its own key twice, so a processor that rescanned its output would
    // never finish on a cell holding "<a>".
    regex.RegisterKeyProcess("<a>", [] { return std::string("<a><a>"); });
    // At most the first four bytes become a key, so the key surely occurs in the cell. An empty
    // cell gives an empty key, and the cell "<a>" registers the same key a second time.
    regex.RegisterKeyProcess(std::string(cell.substr(0, 4)), [] { return std::string("x"); });
    (void)regex.ProcessString(cell);
    return 0;
}
