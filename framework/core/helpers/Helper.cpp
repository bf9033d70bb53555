/*
 * Converts configuration text into numbers, lists, vectors and colours, reads loosely typed
 * argument lists, takes paths and call texts apart, and replaces tags in text. Conversions favour
 * a default over an error: the String2 number functions go through parse_lenient and turn
 * unreadable text into zero or false. Lists are cut by for_each_piece, which keeps empty pieces,
 * while vectors and colours use pieces_of, which stops after a set number. RegexHelper stands
 * apart and keeps state: its processes must be registered before ProcessString can replace their
 * tags.
 */
#include "framework/core/helpers/Helper.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include "engine/text/Case.h"
#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

using engine::trim_blanks;

// The lenient cell form: the one number reader, with blanks around the number allowed.
template <typename N>
bool parse_lenient(std::string_view text, N& value) {
    return engine::parse_number(trim_blanks(text), value);
}

// Only the first character of a splitter is used. '\0' stands for an empty one, which pieces_of
// takes as "do not split".
char first_char(std::string_view splitter) { return splitter.empty() ? '\0' : splitter.front(); }

// Calls piece(view) for each piece of value split at c, keeping empty ones.
template <typename Fn>
void for_each_piece(std::string_view value, char c, Fn&& piece) {
    // There is one piece more than there are separators: "a,,b" gives "a", "" and "b", and an
    // empty value still gives one empty piece.
    std::size_t start = 0;
    while (true) {
        std::size_t end = value.find(c, start);
        if (end == std::string_view::npos) {
            piece(value.substr(start));
            return;
        }
        piece(value.substr(start, end - start));
        start = end + 1;
    }
}

template <typename T, typename Convert>
std::vector<T> split_list(std::string_view value, std::string_view splitter, Convert convert) {
    std::vector<T> out;
    // Without this test an empty value would produce a list with one converted empty piece instead
    // of an empty list.
    if (value.empty() || splitter.empty()) return out;
    for_each_piece(value, first_char(splitter), [&](std::string_view piece) { out.push_back(convert(piece)); });
    return out;
}

// Pieces of text split at split (no split when split is '\0').
std::vector<std::string_view> pieces_of(std::string_view text, char split, std::size_t most) {
    std::vector<std::string_view> out;
    if (split == '\0') {
        out.push_back(text);
        return out;
    }
    std::size_t start = 0;
    // Text after the last wanted piece is dropped: "1,2,3" with most 2 gives "1" and "2". As long
    // as most is above zero there is at least one piece, so callers may read parts[0] unchecked.
    while (out.size() < most) {
        std::size_t end = text.find(split, start);
        if (end == std::string_view::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string trim_copy(std::string_view text) { return std::string(trim_blanks(text)); }

// "ns::Class::Method(args)" -> "Class::Method()"; empty when nothing useful.
std::string frame_item(const char* symbol) {
    if (!symbol) return {};
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free below, which accepts null
    // too. A symbol it cannot read, such as a plain C name, is used as it stands.
    char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : symbol;
    std::free(demangled);
    // The argument list goes first, because a "::" inside an argument type would otherwise be
    // taken for the one before the method name.
    if (std::size_t paren = name.find('('); paren != std::string::npos) name.resize(paren);
    std::size_t last = name.rfind("::");
    if (last == std::string::npos) return name + "()";
    // With last at 0, last - 1 would wrap round and the search would find the same "::" again.
    std::size_t before = last == 0 ? std::string::npos : name.rfind("::", last - 1);
    std::string owner = name.substr(before == std::string::npos ? 0 : before + 2,
                                    last - (before == std::string::npos ? 0 : before + 2));
    return owner + "::" + name.substr(last + 2) + "()";
}

}  // namespace

// These four report failure through the return value, so a caller can tell a bad text from a real
// zero; the String2 functions below cannot.
bool Helper::TryParseInt(std::string_view text, int& value) { return parse_lenient(text, value); }
bool Helper::TryParseInt64(std::string_view text, std::int64_t& value) { return parse_lenient(text, value); }
bool Helper::TryParseFloat(std::string_view text, float& value) { return parse_lenient(text, value); }
bool Helper::TryParseDouble(std::string_view text, double& value) { return parse_lenient(text, value); }

int Helper::String2Int(std::string_view text) {
    int value = 0;
    return parse_lenient(text, value) ? value : 0;
}

std::int64_t Helper::String2Int64(std::string_view text) {
    std::int64_t value = 0;
    return parse_lenient(text, value) ? value : 0;
}

float Helper::String2Float(std::string_view text) {
    float value = 0;
    return parse_lenient(text, value) ? value : 0.0f;
}

double Helper::String2Double(std::string_view text) {
    double value = 0;
    return parse_lenient(text, value) ? value : 0.0;
}

bool Helper::String2Bool(std::string_view text) {
    int number = 0;
    // A readable number decides alone: "2" is true, "0" and "-1" are false. Only other text is
    // compared with "true", in any letter case and with blanks around it allowed.
    if (parse_lenient(text, number)) return number > 0;
    return engine::equals_ignore_case(trim_blanks(text), "true");
}

bool Helper::IsConfigStringValid(std::string_view text) {
    // The comparison is exact, with no trimming, so " -1" with a leading blank counts as valid.
    return !(text.empty() || text == "-1" || text == "null" || text == "Null" || text == "NULL");
}

std::vector<std::string> Helper::String2ListString(std::string_view value, std::string_view splitter) {
    return split_list<std::string>(value, splitter, [](std::string_view piece) { return std::string(piece); });
}

std::vector<int> Helper::String2ListInt(std::string_view value, std::string_view splitter) {
    // An unreadable or empty piece becomes 0 and keeps its place, so later entries do not shift:
    // "1,,3" gives 1, 0, 3.
    return split_list<int>(value, splitter, [](std::string_view piece) { return String2Int(piece); });
}

std::vector<float> Helper::String2ListFloat(std::string_view value, std::string_view splitter) {
    return split_list<float>(value, splitter, [](std::string_view piece) { return String2Float(piece); });
}

std::vector<bool> Helper::String2ListBool(std::string_view value, std::string_view splitter) {
    return split_list<bool>(value, splitter, [](std::string_view piece) { return String2Bool(piece); });
}

std::vector<std::any> Helper::String2ObjectArray(std::string_view value, std::string_view splitter) {
    // Each entry holds a std::string. QueryIntArgs can convert that, but QueryBoolArgs and
    // QueryFloatArgs look for their exact type and return their defaults.
    return split_list<std::any>(value, splitter, [](std::string_view piece) { return std::any(std::string(piece)); });
}

std::vector<int> Helper::String2IntArray(std::string_view data, std::string_view split) {
    std::vector<int> out;
    // Unlike String2ListInt, an empty split makes the whole text one number, and empty data still
    // gives one element.
    if (split.empty()) {
        out.push_back(String2Int(data));
        return out;
    }
    for_each_piece(data, split.front(), [&](std::string_view piece) { out.push_back(String2Int(piece)); });
    return out;
}

std::string Helper::ListInt2String(const std::vector<int>& list, char split) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out.push_back(split);
        out += std::to_string(list[i]);
    }
    return out;
}

std::map<std::string, std::string> Helper::GetUrlParmDict(std::string_view text) {
    std::map<std::string, std::string> out;
    if (text.empty()) return out;
    for_each_piece(text, '&', [&](std::string_view piece) {
        std::size_t eq = piece.find('=');
        // A piece counts only with exactly one '='. From "a=1&b&c=2=3&a=4" just a remains, with
        // the value 4, since a later duplicate overwrites the earlier one. Names and values are
        // stored as written, without decoding percent signs.
        if (eq == std::string_view::npos || piece.find('=', eq + 1) != std::string_view::npos) return;
        out[std::string(piece.substr(0, eq))] = std::string(piece.substr(eq + 1));
    });
    return out;
}

std::vector<std::string> Helper::NewStringList(const std::vector<std::string>& args, int start) {
    // The range is checked before the iterator is moved, as begin() + start beyond the end is
    // undefined. A start outside the list gives an empty one.
    if (start < 0 || static_cast<std::size_t>(start) >= args.size()) return {};
    return std::vector<std::string>(args.begin() + start, args.end());
}

std::vector<std::any> Helper::NewArgList(const std::vector<std::any>& args, int start) {
    if (start < 0 || static_cast<std::size_t>(start) >= args.size()) return {};
    return std::vector<std::any>(args.begin() + start, args.end());
}

engine::Vec2 Helper::String2Vector2(std::string_view text, std::string_view split) {
    return String2Vector2(text, first_char(split));
}

engine::Vec2 Helper::String2Vector2(std::string_view text, char split) {
    engine::Vec2 v;
    if (text.empty()) return v;
    // "3,4,5" split at ',' gives x 3 and y 4, and the rest is ignored. With a single piece y keeps
    // the default of Vec2.
    auto parts = pieces_of(text, split, 2);
    v.x = String2Float(parts[0]);
    if (parts.size() > 1) v.y = String2Float(parts[1]);
    return v;
}

engine::Vec3 Helper::String2Vector3(std::string_view text, std::string_view split) {
    return String2Vector3(text, first_char(split));
}

engine::Vec3 Helper::String2Vector3(std::string_view text, char split) {
    engine::Vec3 v;
    if (text.empty()) return v;
    auto parts = pieces_of(text, split, 3);
    v.x = String2Float(parts[0]);
    if (parts.size() > 1) v.y = String2Float(parts[1]);
    if (parts.size() > 2) v.z = String2Float(parts[2]);
    return v;
}

engine::Color Helper::String2Color(std::string_view text, std::string_view split) {
    if (text.empty()) return engine::Color::white();
    auto parts = pieces_of(text, first_char(split), 4);
    // Missing channels are black and alpha is opaque, so "255,51" gives (1, 0.2, 0, 1).
    float c[4] = {0, 0, 0, 1};
    // The limit of 4 pieces keeps i inside the array. Values are not limited to 255: "510" gives
    // 2.
    for (std::size_t i = 0; i < parts.size(); ++i) c[i] = static_cast<float>(String2Int(parts[i])) / 255.0f;
    return {c[0], c[1], c[2], c[3]};
}

engine::Color Helper::String2ColorHex(std::string_view text) {
    // Two digits a channel from the left, the last piece may be one ("FF0"
    // is red); channels past the text keep their defaults, pieces past the
    // fourth are not read.
    if (text.empty()) return engine::Color::white();
    // "FF8000" gives 1, about 0.502 and 0, with alpha left at 1.
    float channel[4] = {0, 0, 0, 1};
    for (std::size_t piece = 0; piece < 4 && piece * 2 < text.size(); ++piece) {
        const std::string_view digits = text.substr(piece * 2, 2);
        int value = 0;
        for (char digit : digits) {
            // One bad character rejects the whole text and gives white, even when earlier channels
            // were already read.
            const int v = engine::hex_digit_value(digit);
            if (v < 0) {
                Log::e("String2ColorHex: \"{0}\" is not a hexadecimal colour", text);
                return engine::Color::white();
            }
            // Each digit moves the earlier one up by 16: "80" is 8 and then 8 * 16 + 0 = 128. A
            // single last digit is not doubled, so "F" is 15.
            value = value * 16 + v;
        }
        channel[piece] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color{channel[0], channel[1], channel[2], channel[3]};
}

int Helper::QueryIntArgs(const std::vector<std::any>& args, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= args.size()) return 0;
    const std::any& arg = args[static_cast<std::size_t>(index)];
    // The pointer form of any_cast gives null on another type instead of throwing, and matches
    // exact types only. A long or a float therefore falls through to 0.
    if (const int* v = std::any_cast<int>(&arg)) return *v;
    if (const std::string* s = std::any_cast<std::string>(&arg)) return String2Int(*s);
    if (const std::string_view* s = std::any_cast<std::string_view>(&arg)) return String2Int(*s);
    // The C string itself may be null, and building a string_view from null is undefined.
    if (const char* const* s = std::any_cast<const char*>(&arg)) return *s ? String2Int(*s) : 0;
    return 0;
}

bool Helper::QueryBoolArgs(const std::vector<std::any>& args, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= args.size()) return false;
    // The argument must be a bool; an int 1 gives false.
    const bool* v = std::any_cast<bool>(&args[static_cast<std::size_t>(index)]);
    return v && *v;
}

float Helper::QueryFloatArgs(const std::vector<std::any>& args, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= args.size()) return 0;
    // The argument must be a float; a double or an int gives 0.
    const float* v = std::any_cast<float>(&args[static_cast<std::size_t>(index)]);
    return v ? *v : 0.0f;
}

std::string Helper::SafeFormat(std::string_view format, const std::vector<FormatArg>& args) {
    return FormatText(format, args);
}

std::string Helper::SafeFormat(std::string_view format, std::string_view paramList) {
    std::vector<FormatArg> args;
    // Parameters are numbered by their place between the semicolons, so an empty piece still takes
    // up a number. An empty paramList passes one empty argument.
    for_each_piece(paramList, ';', [&](std::string_view piece) { args.emplace_back(piece); });
    return FormatText(format, args);
}

std::string Helper::FormatAmount(std::int64_t count) {
    if (count < 10000) return std::to_string(count);
    // Whole thousands, cut and not rounded: 9999 stays "9999", 10000 becomes "10K" and 12999
    // becomes "12K". Negative amounts are below the limit and are written in full.
    return Format("{0}K", count / 1000);
}

bool Helper::StringStartWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a shorter text, which then differs from the prefix. An empty
    // prefix matches any text.
    return text.substr(0, prefix.size()) == prefix;
}

int Helper::GetCharacterCount(std::string_view text) {
    // Counted in UTF-16 units as the texts were measured: a character outside
    // the basic plane is two units of width 2.
    int count = 0;
    // Only the first byte of each character adds to the count, and its value tells the length of
    // the sequence. An ASCII letter followed by a three-byte character gives 1 + 2 = 3.
    for (unsigned char c : text) {
        if (c < 0x80)
            count += 1;
        else if (c >= 0xF0)
            count += 4;
        else if (c >= 0xC0)
            count += 2;
        // continuation bytes add nothing
    }
    return count;
}

std::string Helper::GetFuncName(std::string_view call) {
    // find returns the largest possible value when nothing is found, so min picks the bracket that
    // exists, and without brackets the whole text is the name.
    std::string_view head = call.substr(0, std::min(call.find('('), call.find(')')));
    std::string out;
    for (char c : head)
        if (c != ' ') out.push_back(c);
    return out;
}

std::vector<std::string> Helper::GetFuncParams(std::string_view call) {
    std::vector<std::string> out;
    std::size_t open = call.find('(');
    if (open == std::string_view::npos) return out;
    std::size_t close = call.find(')', open + 1);
    // Reads from the first '(' to the next ')', or to the end of the text when there is none.
    std::string_view inside =
        call.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    std::string cleaned;
    for (char c : inside)
        if (c != '(') cleaned.push_back(c);
    // "f()" gives no parameters, whereas "f( )" gives one empty parameter, because the blank is
    // trimmed only after this test.
    if (cleaned.empty()) return out;
    for_each_piece(cleaned, ',', [&](std::string_view piece) { out.push_back(trim_copy(piece)); });
    return out;
}

std::string Helper::GetClassName(std::string_view name) {
    std::size_t mark = name.find("_#");
    if (mark == std::string_view::npos) return {};
    std::string out(name.substr(0, mark));
    // The part between "_#" and the dot is dropped: "Foo_#12.Bar" becomes "Foo.Bar".
    if (std::size_t dot = name.find('.'); dot != std::string_view::npos) out += name.substr(dot);
    return out;
}

std::string Helper::GetStackTraceModelName() {
    void* frames[64];
    int count = backtrace(frames, 64);
    std::vector<std::string> items;
    // backtrace lists the innermost call first, so counting down puts the outermost caller at the
    // start of the text. Beyond 64 frames the outermost ones are lost.
    for (int i = count - 1; i >= 1; --i) {  // frame 0 is this function
        Dl_info info{};
        // dladdr knows only symbols in the dynamic symbol table. Frames without a name are left
        // out, so two names joined by "->" need not have called each other directly.
        if (dladdr(frames[i], &info) == 0 || !info.dli_sname) continue;
        std::string item = frame_item(info.dli_sname);
        if (!item.empty()) items.push_back(std::move(item));
    }
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += "->";
        out += items[i];
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Helper::LoadDataFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::e("Could not read file \"{0}\": {1}", path, std::strerror(errno));
        return std::nullopt;
    }
    // The extra brackets around the first iterator keep this from being read as a function
    // declaration. An empty file gives an empty vector, which differs from the nullopt of a file
    // that cannot be opened.
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::e("Could not read file \"{0}\": {1}", path, std::strerror(errno));
        return std::nullopt;
    }
    return data;
}

std::string Helper::GetFileNameFromPath(std::string_view path) {
    std::string text(path);
    for (char& c : text)
        if (c == '/') c = '\\';
    std::size_t slash = text.rfind('\\');
    std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    // Searched in the name alone, so a dot in a folder does not count. "a/b.c/d.tar.gz" gives
    // "d.tar"; a name without a dot gives an empty string.
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    return name.substr(0, dot);
}

std::string Helper::GetDirFromPath(std::string_view path) {
    std::string text(path);
    for (char& c : text)
        if (c == '\\') c = '/';
    std::size_t slash = text.rfind('/');
    if (slash == std::string::npos) return {};
    // The result uses '/' whatever the input used: "a\b\c.txt" gives "a/b".
    return text.substr(0, slash);
}

std::string Helper::BackDir(std::string_view dir, int floor) {
    std::string_view out = dir;
    for (int i = 0; i < floor; ++i) {
        // One level per round: "a/b/c" with floor 2 gives "a", and asking for more levels than
        // there are gives an empty string. Only '/' is recognised, the form GetDirFromPath
        // returns. A floor of 0 or less leaves dir unchanged.
        std::size_t slash = out.rfind('/');
        if (slash == std::string_view::npos) return {};
        out = out.substr(0, slash);
    }
    return std::string(out);
}

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
    if (!m_KeyProcess) m_KeyProcess = std::make_unique<std::unordered_map<std::string, KeyProcess>>();
    // The first registration wins. To change a process, unregister its key first. ProcessString
    // looks keys up with their brackets, so a key must be registered as "<name>", not "name".
    if (m_KeyProcess->count(key)) {
        Log::w("Already Register Key Process:" + key);
        return;
    }
    m_KeyProcess->emplace(key, std::move(process));
}

void RegexHelper::UnRegisterKeyProcess(const std::string& key) {
    if (m_KeyProcess) m_KeyProcess->erase(key);
}

void RegexHelper::RemoveAllKeyProcess() {
    // The map stays in place when emptied, so ProcessString still scans the text afterwards but
    // puts each tag back as it was.
    if (m_KeyProcess) m_KeyProcess->clear();
}

std::string RegexHelper::Key2Value(const std::string& key) {
    if (m_KeyProcess) {
        auto it = m_KeyProcess->find(key);
        // The process runs on every call and nothing is cached. An unknown key or an empty process
        // returns the key itself, which leaves the tag visible in the text.
        if (it != m_KeyProcess->end() && it->second) return it->second();
    }
    return key;
}

std::string RegexHelper::ProcessString(std::string_view rawValue) {
    if (!m_KeyProcess) return std::string(rawValue);
    // Matches of PATTERN, left to right: from each '<', the longest run up to
    // a '>' that holds no further '<'.
    std::vector<std::string> keys;
    // In "Hi <name>, <b" the first span is "<name>, " and yields "<name>"; the second has no '>'
    // and yields nothing.
    std::size_t i = rawValue.find('<');
    while (i != std::string_view::npos) {
        std::size_t next_open = rawValue.find('<', i + 1);
        std::string_view span =
            rawValue.substr(i, next_open == std::string_view::npos ? std::string_view::npos : next_open - i);
        // The last '>' of the span is taken, so "<a> b>" is one key, not "<a>" followed by text.
        std::size_t close = span.rfind('>');
        if (close != std::string_view::npos && close > 0) {
            // A key seen before was already replaced everywhere; doing it
            // again only matters when a value holds its own key, and then
            // the text would double with every repeat.
            std::string_view key = span.substr(0, close + 1);
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.emplace_back(key);
            i = rawValue.find('<', i + close + 1);
        } else {
            i = next_open;
        }
    }
    // The replacements work on m_Builder, which holds half-finished text while the processes run.
    // A process must therefore not call ProcessString on the same helper.
    m_Builder.assign(rawValue);
    // Keys are handled in order of first appearance. A value containing a later key has that key
    // replaced too, but a tag that occurs only in a value and not in rawValue stays as it is.
    for (const std::string& key : keys) {
        std::string value = Key2Value(key);
        std::size_t at = 0;
        while ((at = m_Builder.find(key, at)) != std::string::npos) {
            m_Builder.replace(at, key.size(), value);
            // Continues behind the inserted value; searching from its start would never end when a
            // value contains its own key.
            at += value.size();
        }
    }
    return m_Builder;
}

}  // namespace Morvik
