#pragma once
// Stored preferences: small typed values under string keys, kept in memory
// and written as one JSON file ("prefs.json") in the persistent data folder by
// save() and when the runtime ends. Writes go through AtomicFile, so a crash
// leaves the old file or the new one, never half of one.
//
// Each value keeps the type it was set with. A getter of another type answers
// its default: an int stored under "coins" reads as the default through
// get_float("coins"), as on phones. Setting a key with another type replaces
// the value and its type.
//
// A file that was read but is not a store is moved aside as
// "prefs.json.damaged-<UTC time>" (the oldest and the last three kept), an
// error is logged and the store starts empty, so the next save does not
// overwrite what may still be recovered. A file that cannot be read at all
// (permissions, a folder in its place) stays where it is: the error is
// logged and this run never saves over it. Each save's outcome goes to the
// run's SaveLedger, so a run whose preferences could not be kept says so.
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Runtime;
class SaveLedger;

class PreferencesStore {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr std::size_t kDamagedCopiesKept = 3;
    // Its name in the run's SaveLedger.
    static constexpr const char* kLedgerName = "the preferences";

    // Loads the file from the runtime's persistent data folder.
    explicit PreferencesStore(Runtime& runtime);
    // Saves when something changed.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    int get_int(std::string_view key, int default_value = 0) const;
    float get_float(std::string_view key, float default_value = 0) const;
    std::string get_string(std::string_view key, std::string_view default_value = {}) const;

    void set_int(std::string_view key, int value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);

    bool has_key(std::string_view key) const;
    void delete_key(std::string_view key);
    void delete_all();

    // Writes the store when it changed since the last save; false (and an
    // error line) when the file could not be written. The values stay in
    // memory and dirty, so a later save tries again.
    bool save();
    // Forgets that anything changed since the last save: nothing more is
    // written, not even when the store goes (a run that must end unsaved).
    void discard_unsaved();

    const std::filesystem::path& file_path() const { return m_path; }

private:
    using Value = std::variant<int, float, std::string>;

    void load();
    void set_aside_damaged(const std::string& reason);
    void set(std::string_view key, Value value);
    std::string serialise() const;

    Runtime& m_runtime;
    SaveLedger* m_ledger = nullptr;
    std::filesystem::path m_path;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_dirty = false;
    bool m_save_refused = false;  // the file could not be read
    mutable std::mutex m_mutex;
};

// The current runtime's store.
class Preferences {
public:
    static int get_int(std::string_view key, int default_value = 0);
    static float get_float(std::string_view key, float default_value = 0);
    static std::string get_string(std::string_view key, std::string_view default_value = {});
    static void set_int(std::string_view key, int value);
    static void set_float(std::string_view key, float value);
    static void set_string(std::string_view key, std::string_view value);
    static bool has_key(std::string_view key);
    static void delete_key(std::string_view key);
    static void delete_all();
    static bool save();
    static void discard_unsaved();

    static PreferencesStore& store();
};

}  // namespace engine
