#pragma once
// Cell and text helpers. Table cells, remote settings and guide parameters
// are all text; these turn them into numbers, flags, lists, vectors and
// colours. A malformed cell becomes 0, false, an empty list or white, never
// an error. Numbers are read in the invariant form ("." decimal point),
// whatever the process locale, so the same table reads the same everywhere.
//
// A splitter given as text uses only its first character. Everything here
// is stateless and safe on the table worker thread.
#include <algorithm>
#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/platform/Math.h"
#include "framework/core/helpers/HelperScene.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/time/TimeHelper.h"

namespace Morvik {

// The scene-tree and angle operations and the time operation come from the bases.
class Helper : public HelperScene, public HelperTime {
public:
    // Single values. Blanks around the number are allowed; anything else
    // that does not read (including overflow) gives 0.
    static int String2Int(std::string_view text);
    static std::int64_t String2Int64(std::string_view text);
    static float String2Float(std::string_view text);
    static double String2Double(std::string_view text);
    static bool String2Bool(std::string_view text);
    static std::string StringClone(std::string_view text) { return std::string(text); }
    static bool IsConfigStringValid(std::string_view text);

    // Lists: an empty value or splitter gives an empty list; empty pieces
    // are kept and nothing is trimmed.
    static std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter);
    static std::vector<int> String2ListInt(std::string_view value, std::string_view splitter);
    static std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter);
    static std::vector<bool> String2ListBool(std::string_view value, std::string_view splitter);
    static std::vector<std::any> String2ObjectArray(std::string_view value, std::string_view splitter);
    // Unlike the lists, the empty text gives one element 0.
    static std::vector<int> String2IntArray(std::string_view data, std::string_view split);
    static std::string ListInt2String(const std::vector<int>& list, char split);
    static std::map<std::string, std::string> GetUrlParmDict(std::string_view text);
    static std::vector<std::string> NewStringList(const std::vector<std::string>& args, int start);
    static std::vector<std::any> NewArgList(const std::vector<std::any>& args, int start);
    template <typename T>
    static std::vector<T> MergerArray(const std::vector<T>& first, const std::vector<T>& second) {
        std::vector<T> merged;
        merged.reserve(first.size() + second.size());
        merged.insert(merged.end(), first.begin(), first.end());
        merged.insert(merged.end(), second.begin(), second.end());
        return merged;
    }

    // Vectors and colours.
    static engine::Vec2 String2Vector2(std::string_view text, std::string_view split = ",");
    static engine::Vec2 String2Vector2(std::string_view text, char split);
    static engine::Vec3 String2Vector3(std::string_view text, std::string_view split = ",");
    static engine::Vec3 String2Vector3(std::string_view text, char split);
    static engine::Color String2Color(std::string_view text, std::string_view split);
    static engine::Color String2ColorHex(std::string_view text);

    // Argument lists passed through events and guide commands.
    static int QueryIntArgs(const std::vector<std::any>& args, int index);
    static bool QueryBoolArgs(const std::vector<std::any>& args, int index);
    static float QueryFloatArgs(const std::vector<std::any>& args, int index);

    // "{0}" formatting. A placeholder without an argument stays as written.
    static std::string SafeFormat(std::string_view format, const std::vector<FormatArg>& args);
    // The arguments are the pieces of paramList split by ";".
    static std::string SafeFormat(std::string_view format, std::string_view paramList);
    static std::string SafeFormat(std::string_view format, const char* paramList) {
        return SafeFormat(format, std::string_view(paramList ? paramList : ""));
    }
    static std::string SafeFormat(std::string_view format, const std::string& paramList) {
        return SafeFormat(format, std::string_view(paramList));
    }
    // A single text argument is a ";" list (the overloads above), as callers expect.
    template <typename... Args>
    requires(sizeof...(Args) != 1 || !(std::is_convertible_v<const Args&, std::string_view> && ...)) static std::string
        SafeFormat(std::string_view format, const Args&... args) {
        return FormatText(format, std::vector<FormatArg>{FormatArg(args)...});
    }
    static std::string FormatAmount(std::int64_t count);

    static bool StringStartWith(std::string_view text, std::string_view prefix);
    static int GetCharacterCount(std::string_view text);
    static std::string GetFuncName(std::string_view call);
    static std::vector<std::string> GetFuncParams(std::string_view call);
    static std::string GetClassName(std::string_view name);
    // Best effort: names that the platform can resolve, outermost first.
    static std::string GetStackTraceModelName();

    // Files and paths.
    static std::optional<std::vector<std::uint8_t>> LoadDataFromFile(const std::string& path);
    static std::string GetFileNameFromPath(std::string_view path);
    static std::string GetDirFromPath(std::string_view path);
    static std::string BackDir(std::string_view dir, int floor);

    // The invariant number readers behind the conversions, for callers that
    // need to tell "0" from "not a number".
    static bool TryParseInt(std::string_view text, int& value);
    static bool TryParseInt64(std::string_view text, std::int64_t& value);
    static bool TryParseFloat(std::string_view text, float& value);
    static bool TryParseDouble(std::string_view text, double& value);
};

// Replaces "<key>" placeholders in a text with the results of registered
// callbacks. One instance belongs to one thread.
class RegexHelper {
public:
    using KeyProcess = std::function<std::string()>;

    // The placeholder form: an opening angle bracket, any characters other
    // than an opening angle bracket, a closing angle bracket (greedy).
    static constexpr std::string_view PATTERN = "<([^<]*)>";

    void RegisterKeyProcess(const std::string& key, KeyProcess process);
    void UnRegisterKeyProcess(const std::string& key);
    void RemoveAllKeyProcess();
    std::string ProcessString(std::string_view rawValue);
    std::string Key2Value(const std::string& key);

private:
    std::string m_Builder;
    std::unique_ptr<std::unordered_map<std::string, KeyProcess>> m_KeyProcess;  // made at the first registration
};

}  // namespace Morvik
