/*
 * Keeps typed values in a map and moves them to and from a JSON file. The constructor loads the
 * file once; after that getters and setters work on memory alone, and setters and deletes mark the
 * store dirty when something really changes. save() writes the whole map only when dirty and
 * reports the outcome to the ledger, and the destructor makes a last save. One mutex guards the
 * map and the dirty flag, while the static functions at the end forward to the current runtime's
 * store.
 */
#include "engine/scene/Preferences.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"  // before Runtime.h, which needs the complete scene types
#include "engine/scene/Runtime.h"
#include "engine/scene/SaveLedger.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int kFormat = 1;

// Non-finite floats have no JSON number; they are written as these texts.
Json float_to_json(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // For example 0.1f becomes the double 0.10000000149011612, which narrows back to the same
    // float.
    return static_cast<double>(value);  // exact; the writer prints enough digits to read it back
}

std::optional<float> float_from_json(const Json& value) {
    // Any JSON number is accepted, so a hand-written 3 reads as 3.0f.
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int> int_from_json(const Json& value) {
    // Must be tested first: the parser stores non-negative integers as unsigned, and
    // is_number_integer() is true for those too. The second branch is then left with the signed
    // ones.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    } else if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    }
    return std::nullopt;
}

// {"type": "int" | "float" | "string", "value": ...}
std::optional<std::variant<int, float, std::string>> value_from_entry(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
    const auto& name = type->get_ref<const std::string&>();
    // A value that does not match its named type falls through to the empty result, so {"type":
    // "int", "value": "5"} is refused, not converted.
    if (name == "int") {
        if (auto v = int_from_json(*value)) return *v;
    } else if (name == "float") {
        if (auto v = float_from_json(*value)) return *v;
    } else if (name == "string" && value->is_string()) {
        return value->get<std::string>();
    }
    return std::nullopt;
}

}  // namespace

PreferencesStore::PreferencesStore(Runtime& runtime)
    : m_runtime(runtime), m_path(runtime.application().persistent_data_path() / kFileName) {
    // Made first, so the ledger outlives the store and hears its last save.
    m_ledger = &runtime.service<SaveLedger>();
    // Runs without the mutex, as no other thread can hold the store before its constructor ends.
    load();
}

PreferencesStore::~PreferencesStore() {
    bool dirty;
    {
        // The inner scope releases the mutex before save() locks it again; std::mutex is not
        // recursive, so holding it across that call would deadlock.
        std::lock_guard lock(m_mutex);
        dirty = m_dirty;
    }
    // The result is dropped because a destructor has no caller to tell; save() has already logged
    // a failure and told the ledger.
    if (dirty) (void)save();
}

void PreferencesStore::load() {
    std::string error;
    std::optional<std::string> text = AtomicFile::read(m_path, error);
    if (!text) {
        // No text and no error means the file does not exist, which is a normal first run: the
        // store stays empty and may be saved.
        if (error.empty()) return;  // no file yet
        // Nothing is known of what is in it: leave it, and do not write over it.
        m_save_refused = true;
        LogSink::write(LogKind::Error,
                       "Preferences: " + error + "; it stays as it is and is not saved over in this run");
        return;
    }
    // With exceptions off, a syntax error comes back as a discarded value, tested next.
    Json root = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        set_aside_damaged("it is not valid JSON");
        return;
    }
    // A root that is not an object counts as lacking "values", so a file holding [] and one
    // holding {} are both set aside.
    auto values = root.is_object() ? root.find("values") : root.end();
    if (values == root.end() || !values->is_object()) {
        set_aside_damaged("it has no \"values\" object");
        return;
    }
    // A bad entry costs only itself, not the file. Loading leaves m_dirty false, so a run that
    // changes nothing does not rewrite the file.
    for (const auto& [key, entry] : values->items()) {
        if (auto value = value_from_entry(entry))
            m_values.insert_or_assign(key, std::move(*value));
        else
            LogSink::write(LogKind::Warning,
                           "Preferences: skipped the unreadable entry \"" + key + "\" in " + m_path.string());
    }
}

void PreferencesStore::set_aside_damaged(const std::string& reason) {
    std::string error;
    const std::filesystem::path aside =
        AtomicFile::set_aside(m_path, "damaged", m_runtime.clock().utc_now_ms(), kDamagedCopiesKept, error);
    std::string line = "Preferences: " + m_path.string() + " is damaged (" + reason + "); ";
    // An empty path from set_aside() means that the move failed, and error then tells why.
    line += aside.empty() ? "could not move it aside (" + error + ")" : "moved it aside to " + aside.string();
    LogSink::write(LogKind::Error, line + "; starting with empty preferences");
}

// Reads m_values without locking, so the caller must hold m_mutex, as save() does. The map is
// sorted by key, so equal contents give equal text whatever order they were set in.
std::string PreferencesStore::serialise() const {
    Json values = Json::object();
    for (const auto& [key, value] : m_values) {
        Json entry;
        if (const int* i = std::get_if<int>(&value)) {
            entry["type"] = "int";
            entry["value"] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = float_to_json(*f);
        } else {
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        values[key] = std::move(entry);
    }
    // The library reads a list of pairs that each start with a string as an object, not as an
    // array of arrays.
    Json root = {{"format", kFormat}, {"values", std::move(values)}};
    // Bytes that are not UTF-8 cannot be JSON text; they are replaced rather than lose the whole file.
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

void PreferencesStore::discard_unsaved() {
    std::lock_guard lock(m_mutex);
    // Only the flag is cleared; the values stay. A later change sets it again, and the save after
    // that writes the whole map, including what was discarded here.
    m_dirty = false;
}

bool PreferencesStore::save() {
    // Held until the file is written, so no setter can slip a change in between serialise() and
    // the clearing of m_dirty, where it would be lost to later saves. Setters and getters on other
    // threads wait meanwhile.
    std::lock_guard lock(m_mutex);
    // A clean store succeeds without touching the file or the ledger, even when saving is refused.
    if (!m_dirty) return true;
    // m_dirty stays set, so each further save() in this run refuses and reports again.
    if (m_save_refused) {
        LogSink::write(LogKind::Warning,
                       "Preferences: not saved: " + m_path.string() + " could not be read in this run");
        m_ledger->not_kept(kLedgerName, m_path.string() + " could not be read");
        return false;
    }
    const std::filesystem::path folder = m_path.parent_path();
    std::error_code ec;
    // A folder that already exists is not an error here; ec is set only when the folder cannot be
    // made.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        LogSink::write(LogKind::Error, "Preferences: cannot create " + folder.string() + ": " + ec.message());
        m_ledger->not_kept(kLedgerName, folder.string() + ": " + ec.message());
        return false;
    }
    FileWriteResult result = AtomicFile::write(m_path, serialise());
    if (!result) {
        LogSink::write(LogKind::Error, "Preferences: save failed: " + result.error);
        // When the write gave a system error code, the ledger gets a text built from the folder
        // and that code; otherwise it gets the plain error text.
        m_ledger->not_kept(kLedgerName, result.code ? SaveLedger::folder_problem(folder, result.code) : result.error);
        return false;
    }
    m_dirty = false;
    m_ledger->kept(kLedgerName);
    return true;
}

int PreferencesStore::get_int(std::string_view key, int default_value) const {
    std::lock_guard lock(m_mutex);
    // std::less<> lets the map compare a string_view directly, so a lookup builds no temporary
    // std::string.
    auto it = m_values.find(key);
    if (it == m_values.end()) return default_value;
    // get_if gives null when another type is stored, which leads to the default; nothing is
    // converted.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : default_value;
}

float PreferencesStore::get_float(std::string_view key, float default_value) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return default_value;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : default_value;
}

std::string PreferencesStore::get_string(std::string_view key, std::string_view default_value) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(default_value);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(default_value);
}

void PreferencesStore::set(std::string_view key, Value value) {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), std::move(value));
    } else {
        // A NaN never equals itself; compare the stored bits instead so re-setting it is not a change.
        bool same = it->second.index() == value.index() &&
                    (std::holds_alternative<float>(value)
                         ? std::memcmp(&std::get<float>(it->second), &std::get<float>(value), sizeof(float)) == 0
                         : it->second == value);
        // Equal type and value leave the store clean. Setting 1.0f over the int 1 is a change
        // because the index differs, and so is -0.0f over 0.0f because their bits differ.
        if (same) return;
        it->second = std::move(value);
    }
    m_dirty = true;
}

// The argument's own type picks the variant alternative, and with it the type written to the file.
void PreferencesStore::set_int(std::string_view key, int value) { set(key, value); }
void PreferencesStore::set_float(std::string_view key, float value) { set(key, value); }
// The text is copied, so the caller's buffer need not outlive the call.
void PreferencesStore::set_string(std::string_view key, std::string_view value) { set(key, std::string(value)); }

bool PreferencesStore::has_key(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    return m_values.find(key) != m_values.end();
}

void PreferencesStore::delete_key(std::string_view key) {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    // Deleting an absent key is not a change and causes no write.
    if (it == m_values.end()) return;
    m_values.erase(it);
    m_dirty = true;
}

void PreferencesStore::delete_all() {
    std::lock_guard lock(m_mutex);
    if (m_values.empty()) return;
    m_values.clear();
    m_dirty = true;
}

// Asks for the current runtime on each call instead of caching a reference, so calls follow when
// another runtime becomes current.
PreferencesStore& Preferences::store() { return Runtime::get().service<PreferencesStore>(); }

int Preferences::get_int(std::string_view key, int default_value) { return store().get_int(key, default_value); }
float Preferences::get_float(std::string_view key, float default_value) {
    return store().get_float(key, default_value);
}
std::string Preferences::get_string(std::string_view key, std::string_view default_value) {
    return store().get_string(key, default_value);
}
void Preferences::set_int(std::string_view key, int value) { store().set_int(key, value); }
void Preferences::set_float(std::string_view key, float value) { store().set_float(key, value); }
void Preferences::set_string(std::string_view key, std::string_view value) { store().set_string(key, value); }
bool Preferences::has_key(std::string_view key) { return store().has_key(key); }
void Preferences::delete_key(std::string_view key) { store().delete_key(key); }
void Preferences::delete_all() { store().delete_all(); }
bool Preferences::save() { return store().save(); }
void Preferences::discard_unsaved() { store().discard_unsaved(); }

}  // namespace engine
