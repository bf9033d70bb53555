#pragma once
// One save file per data class.
//
// A data class derives from IDataClass, lists its members in a FieldTable
// and carries its full type name:
//
//     struct FarmData : Morvik::IDataClass {
//         static constexpr std::string_view TYPE_NAME = "Tallowin.Game.FarmData";
//         static const Morvik::FieldTable<FarmData>& Fields();
//         void OnDataLoadFinish() override;  // attach the recorder, build maps
//     };
//     class FarmDataMgr : public Morvik::DataClassHandler<FarmData> {
//     public:
//         static inline Morvik::DataDirtyRecorder s_Recorder;
//     };
//
// The save file is "<data>/cache/<hash of TYPE_NAME>" (+ an optional key),
// enciphered. Saving writes a temporary file beside it and renames it over
// the old one, so a crash leaves the old record or the new one; a failed
// write keeps the old file and leaves the record dirty for the next try. A
// file that was read but does not decipher or parse is damaged: it is moved
// aside ("<name>.damaged-<UTC time>", the oldest and the last three kept)
// before an empty record starts, so it can still be recovered. A file that
// cannot be read at all (permissions, a folder in its place) stays where it
// is, and the empty record that stands in for it is never saved over it in
// that run; likewise every record while the SaveGuard refuses the run's
// settings. Every save's outcome goes to the run's SaveLedger under the
// type name, so a run that could not keep a record says so at its end. All
// of this runs on the main thread.
#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Runtime.h"
#include "engine/scene/SaveLedger.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/DataClassFiles.h"
#include "framework/core/persistence/SaveGuard.h"
#include "framework/core/persistence/SerializeHelper.h"
#include "framework/core/time/Timer.h"

namespace Morvik {

// One dirty flag shared by every record of one save file.
class DataDirtyRecorder {
public:
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
    bool GetIsDirty() const { return m_IsDirty; }

private:
    bool m_IsDirty = false;
};

// Base of every record that lives in a save file. The recorder is not a
// mapped member, so it is never written.
class DataDirtyHandler {
public:
    virtual ~DataDirtyHandler() = default;

    // The recorder is not owned; it outlives the records (a static of the data manager).
    void SetDirtyRecorder(DataDirtyRecorder* recorder) { m_Recorder = recorder; }
    void SetDataDirty() {
        if (m_Recorder) m_Recorder->SetIsDirty(true);
    }
    bool GetIsDataDirty() const { return m_Recorder && m_Recorder->GetIsDirty(); }
    void ResetDataDirty() {
        if (m_Recorder) m_Recorder->SetIsDirty(false);
    }

protected:
    DataDirtyRecorder* m_Recorder = nullptr;
};

// The root of one save file.
class IDataClass : public DataDirtyHandler {
public:
    // Fills a brand-new record.
    virtual void InitWithEmptyData() {}
    // Finishes a loaded or new record (recorder, lookup maps, repairs).
    virtual void OnDataLoadFinish() {}
};

template <typename T>
concept DataClass = std::derived_from<T, IDataClass> && MappedClass<T> && std::default_initializable<T> && requires {
    { T::TYPE_NAME } -> std::convertible_to<std::string_view>;
};

template <DataClass T>
class DataClassHandler {
public:
    // Save files are enciphered and their names hashed.
    static inline bool ENCRY = true;

    static T* data() { return m_Data.get(); }

    // Loads the record once per process (until Unload).
    static void Load() {
        if (m_Data) return;
        const std::string& path = dataFilePath();
        bool from_file = false;
        m_SaveRefused = false;
        m_RefusedWhy.clear();
        if (!SaveGuard::RecordsUsable()) {
            m_SaveRefused = true;  // the guard said why, once, and told the ledger
        } else {
            JsonFileResult<T> read = SerializeHelper::ReadJsonFile<T>(path, ENCRY);
            if (read.status == JsonFileStatus::Loaded) {
                m_Data = std::move(read.object);
                from_file = true;
            } else if (read.status == JsonFileStatus::Damaged) {
                SetAside(path, "could not be read");
            } else if (read.status == JsonFileStatus::Unreadable) {
                m_SaveRefused = true;
                m_RefusedWhy = path + " could not be read";
                Log::e("The save file of {0} cannot be read; it stays as it is and is not saved over in this run",
                       std::string_view(T::TYPE_NAME));
            }
        }
        if (!m_Data) StartEmpty();
        try {
            m_Data->OnDataLoadFinish();
        } catch (const std::exception& exception) {
            Log::e(exception);
            RecoverFromFinishFailure(path, from_file);
        } catch (...) {
            Log::e(std::current_exception());
            RecoverFromFinishFailure(path, from_file);
        }
    }

    // A new empty record in place of the current one; written at the next save.
    static void ResetAsNew() {
        m_Data = std::make_unique<T>();
        m_Data->InitWithEmptyData();
        m_Data->SetDataDirty();
        m_Data->OnDataLoadFinish();
    }

    // Writes the record when it is dirty or force is set. False when there was
    // something to write and it could not be written (logged; the old file
    // stays and the record stays dirty). Never throws.
    static bool Save(bool force) {
        if (!m_Data) return true;  // nothing to write
        if (!force && !m_Data->GetIsDataDirty()) return true;
        engine::SaveLedger* ledger = engine::SaveLedger::current();
        if (m_SaveRefused) {
            Log::w("Save of {0} skipped: its file is not saved over in this run", std::string_view(T::TYPE_NAME));
            if (ledger && !m_RefusedWhy.empty()) ledger->not_kept(T::TYPE_NAME, m_RefusedWhy);
            return false;
        }
        std::string why;
        try {
            const std::string& folder = persistentDataPath4Recorder();
            if (DataClassFiles::EnsureFolder(folder, &why)) {
                engine::FileWriteResult written = SerializeHelper::WriteJsonFile(dataFilePath(), m_Data.get(), ENCRY);
                if (!written)
                    why = written.code ? engine::SaveLedger::folder_problem(folder, written.code) : written.error;
            }
        } catch (...) {
            Log::e(std::current_exception());
            why = "the record could not be written";
        }
        if (!why.empty()) {
            Log::e("Save of {0} failed; the record stays dirty", std::string_view(T::TYPE_NAME));
            if (ledger) ledger->not_kept(T::TYPE_NAME, why);
            return false;
        }
        m_Data->ResetDataDirty();
        if (ledger) ledger->kept(T::TYPE_NAME);
        return true;
    }

    static const std::string& dataFilePath() {
        if (m_FileName.empty()) {
            m_FileName = DataClassFiles::FilePathFor(T::TYPE_NAME, ENCRY);
            if (!m_FileNameKey.empty()) m_FileName += m_FileNameKey;
        }
        return m_FileName;
    }

    static bool autoSave() { return m_AutoSave; }
    static void set_autoSave(bool on) {
        if (on == m_AutoSave) return;
        m_AutoSave = on;
        EventSystem* bus = EventSystem::S();
        if (on) {
            bus->Register(EngineEventID::OnAfterApplicationPauseChange, OnEvent(&OnPauseChange));
            bus->Register(EngineEventID::OnApplicationQuit, OnEvent(&OnQuit));
            if (m_AutoSaveTimer <= 0) {
                if (Timer* timer = Timer::S())
                    m_AutoSaveTimer = timer->Post2Really(Run<int>(&OnAutoSaveTick), kAutoSaveSeconds, -1);
            }
        } else {
            bus->UnRegister(EngineEventID::OnAfterApplicationPauseChange, OnEvent(&OnPauseChange));
            bus->UnRegister(EngineEventID::OnApplicationQuit, OnEvent(&OnQuit));
            if (m_AutoSaveTimer >= 1) {
                // Without a runtime the timer went with it.
                if (engine::Runtime::current())
                    if (Timer* timer = Timer::S()) timer->Cancel(m_AutoSaveTimer);
                m_AutoSaveTimer = -1;
            }
        }
    }
    static void EnableAutoSave() { set_autoSave(true); }
    static void DisableAutoSave() { set_autoSave(false); }

    // A suffix of the file name; only before the path is first used.
    static void SetFileNameKey(const std::string& key) { m_FileNameKey = key; }

    static std::string GetDataFilePathByType(std::string_view fullTypeName) {
        return DataClassFiles::FilePathFor(fullTypeName, ENCRY);
    }

    static const std::string& persistentDataPath4Recorder() {
        if (m_PersistentDataPath4Recorder.empty()) m_PersistentDataPath4Recorder = DataClassFiles::SaveFolder();
        return m_PersistentDataPath4Recorder;
    }

    // Forgets the record, the cached paths and auto-save, so the next Load
    // reads the file again (a new runtime, or a test).
    static void Unload() {
        set_autoSave(false);
        m_Data.reset();
        m_FileName.clear();
        m_FileNameKey.clear();
        m_PersistentDataPath4Recorder.clear();
        m_AutoSaveTimer = 0;
        m_SaveRefused = false;
        m_RefusedWhy.clear();
    }

    static constexpr float kAutoSaveSeconds = 180;

private:
    static void StartEmpty() {
        m_Data = std::make_unique<T>();
        m_Data->InitWithEmptyData();
        m_Data->SetDataDirty();
    }

    static void SetAside(const std::string& path, std::string_view why) {
        std::string moved = DataClassFiles::SetAsideDamaged(path);
        if (moved.empty())
            Log::e("The save file of {0} {1}; an empty record starts", std::string_view(T::TYPE_NAME), why);
        else
            Log::e("The save file of {0} {1}; kept it as {2}, an empty record starts", std::string_view(T::TYPE_NAME),
                   why, moved);
    }

    // The loaded content could not be finished: keep the file aside as well,
    // then start empty; a second failure is the data class's own and is not caught.
    static void RecoverFromFinishFailure(const std::string& path, bool from_file) {
        if (from_file) SetAside(path, "could not be finished after loading");
        StartEmpty();
        m_Data->OnDataLoadFinish();
    }

    static void OnPauseChange(int, const EventParams& param) {
        if (param.empty()) return;
        const bool* paused = std::any_cast<bool>(&param[0]);
        if (paused && *paused) Save(false);
    }
    static void OnQuit(int, const EventParams&) { Save(false); }
    static void OnAutoSaveTick(int) { Save(false); }

    static inline std::unique_ptr<T> m_Data;
    static inline std::string m_FileName;
    static inline bool m_AutoSave = false;
    static inline int m_AutoSaveTimer = 0;
    static inline std::string m_FileNameKey;
    static inline std::string m_PersistentDataPath4Recorder;
    // This run must not write the file (unreadable, or the SaveGuard refused).
    static inline bool m_SaveRefused = false;
    static inline std::string m_RefusedWhy;  // empty when the SaveGuard refused
};

}  // namespace Morvik
