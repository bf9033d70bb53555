/*
 * Checks the settings file and both cipher texts when the service is constructed, and keeps the
 * findings in m_Problems. Every finding is logged and, joined into one reason, handed to the save
 * ledger. The static queries look up the current runtime's instance, and an empty problem list is
 * what makes the records usable.
 */
#include "framework/core/persistence/SaveGuard.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SaveLedger.h"
#include "framework/core/app/Settings.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/core/persistence/SerializeHelper.h"

namespace Morvik {
namespace {

constexpr const char* kConsequence = "records are neither loaded nor saved in this run";

// Judges the derived bytes, not the text length: AES-128 needs 16 bytes for the key and 16 for the
// IV.
bool UsableCipherText(const std::string& text) { return EncryptUtil::FormatByte(text).size() == 16; }

}  // namespace

SaveGuard::SaveGuard(engine::Runtime& runtime) {
    engine::SaveLedger& ledger = runtime.service<engine::SaveLedger>();
    if (std::string problem = Settings::FileProblem(); !problem.empty()) m_Problems.push_back("Settings: " + problem);
    const std::pair<const char*, std::string> ciphers[] = {{"save_cipher_key", SerializeHelper::CipherKey()},
                                                           {"save_cipher_iv", SerializeHelper::CipherIV()}};
    for (const auto& [name, value] : ciphers)
        if (!UsableCipherText(value))
            m_Problems.push_back(std::string("Settings: ") + name + " is too short to use (" +
                                 std::to_string(kMinCipherText) + " bytes at least)");
    for (const std::string& problem : m_Problems) Log::e("{0}; {1}", problem, kConsequence);
    // Nothing of this run is kept, whether or not anything changed.
    std::string why;
    // Two problems a and b become "a; b". With none, why stays empty and the ledger is told
    // nothing.
    for (const std::string& problem : m_Problems) why += (why.empty() ? "" : "; ") + problem;
    if (!why.empty()) ledger.not_kept("the records", why);
}

SaveGuard* SaveGuard::Current() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? &runtime->service<SaveGuard>() : nullptr;
}

// Without a runtime the answer is no, so callers outside one neither load nor save.
bool SaveGuard::RecordsUsable() {
    SaveGuard* guard = Current();
    return guard && guard->m_Problems.empty();
}

// Having no runtime is reported as a problem of its own, which keeps an empty list equal to
// RecordsUsable being true.
std::vector<std::string> SaveGuard::Problems() {
    SaveGuard* guard = Current();
    return guard ? guard->m_Problems : std::vector<std::string>{"no runtime"};
}

}  // namespace Morvik
