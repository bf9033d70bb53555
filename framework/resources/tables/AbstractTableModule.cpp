/*
 * Drives table loading from a module's life cycle and from language changes. OnComAwake starts the
 * preload and subscribes to the language event; that event leads through SwitchLanguage and
 * ReloadTable to OnLanguageSwitchLoadFinish. Both paths lower m_IsTableLoadFinish before their
 * load starts and raise it in the finish callback. Routine ids gather in m_Loads until
 * OnComDestroy stops them.
 */
#include "framework/resources/tables/AbstractTableModule.h"

#include "framework/core/actor/AbstractActor.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/resources/tables/TableMgr.h"
#include "framework/resources/tables/ports/TableLanguage.h"

namespace Morvik {

void AbstractTableModule::OnComAwake() {
    // Runs before PreReadAll, so a subclass can set up its start-up tables first.
    InitPreLoadTableMetaData();
    m_IsTableLoadFinish = false;
    if (m_Actor)
        m_Loads.push_back(m_Actor->start_routine(
            TableMgr::S()->PreReadAll(Run<>(this, &AbstractTableModule::HandleTableLoadFinish))));
    EventSystem::S()->Register(EngineEventID::OnLanguageChange, OnEvent(this, &AbstractTableModule::OnLanguageSwitch));
}

void AbstractTableModule::OnComDestroy() {
    if (m_Actor)
        for (engine::RoutineId load : m_Loads) m_Actor->stop_routine(load);
    m_Loads.clear();
    EventSystem::S()->UnRegister(EngineEventID::OnLanguageChange,
                                 OnEvent(this, &AbstractTableModule::OnLanguageSwitch));
}

void AbstractTableModule::HandleTableLoadFinish() {
    OnTableLoadFinish();
    // Raised after the hook, so the subclass's own work is done by the time this load counts as
    // finished.
    m_IsTableLoadFinish = true;
}

void AbstractTableModule::OnLanguageSwitch(int /*key*/, const EventParams& /*args*/) { SwitchLanguage(""); }

void AbstractTableModule::SwitchLanguage(const std::string& /*key*/) {
    std::shared_ptr<ITableLanguage> languages = ServiceSlot<ITableLanguage>::Get();
    std::optional<TDTableMetaData> language = languages ? languages->LanguageMetaData() : std::nullopt;
    // With no language table the flag is left as it was, since no load would start to raise it
    // again.
    if (!language) {
        Log::w("SwitchLanguage: no language table to load");
        return;
    }
    m_IsTableLoadFinish = false;
    ReloadTable({*language}, Run<>(this, &AbstractTableModule::OnLanguageSwitchLoadFinish));
}

void AbstractTableModule::ReloadTable(std::vector<TDTableMetaData> tables, Run<> callback) {
    // Without an actor there is nothing to run the routine on, and the callback is not called.
    if (!m_Actor) return;
    m_Loads.push_back(m_Actor->start_routine(TableMgr::S()->ReadAll(std::move(tables), std::move(callback))));
}

void AbstractTableModule::OnLanguageSwitchLoadFinish() {
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    // Re-translation comes before the event, so listeners are told only after it has been asked
    // for.
    if (std::shared_ptr<ITableLanguage> languages = ServiceSlot<ITableLanguage>::Get()) languages->ReTranslationAll();
    EventSystem::S()->Send(EngineEventID::OnLanguageTableSwitchFinish);
}

std::string AbstractTableModule::FormatTableName(std::string_view rawName, std::string_view key) {
    return Format("{0}_{1}", rawName, key);
}

}  // namespace Morvik
