#pragma once
// The device language as the platform numbers it: 0 Afrikaans ... 6 Chinese,
// 10 English ... 40 Chinese (simplified), 41 Chinese (traditional), 42 none.
#include <string_view>

namespace engine {

constexpr int kSystemLanguageChinese = 6;
constexpr int kSystemLanguageEnglish = 10;
constexpr int kSystemLanguageChineseSimplified = 40;
constexpr int kSystemLanguageChineseTraditional = 41;
constexpr int kSystemLanguageUnknown = 42;

// A locale name ("zh_CN.UTF-8", "en_US", "pt-BR", "zh_Hant") to its number;
// "C", "POSIX", empty or unknown give 42. Chinese of China and Singapore is
// simplified, of Taiwan, Hong Kong and Macao traditional.
int system_language_from_locale(std::string_view locale);
// The process locale's: LC_ALL, then LC_MESSAGES, then LANG.
int system_language_from_environment();

}  // namespace engine
