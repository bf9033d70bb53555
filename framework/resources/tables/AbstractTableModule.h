#pragma once
// The framework's ready-made table module: loads the start-up list when it
// wakes, and reloads the language table when the language changes.
//
// The language table belongs to the localisation layer above this one, so
// that layer hands in how to describe it and how to re-translate the screen.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "framework/core/actor/AbstractCom.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/events/Run.h"
#include "framework/resources/tables/TDTableMetaData.h"

namespace Morvik {

class AbstractTableModule : public AbstractModule {
public:
    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    void SwitchLanguage(const std::string& key);
    // Starts a load of these tables on the module's actor.
    void ReloadTable(std::vector<TDTableMetaData> tables, Run<> callback);
    // "<rawName>_<key>"
    static std::string FormatTableName(std::string_view rawName, std::string_view key);

protected:
    void OnComAwake() override;
    void OnComDestroy() override;
    virtual void OnTableLoadFinish() {}
    virtual void InitPreLoadTableMetaData() {}

private:
    void HandleTableLoadFinish();
    void OnLanguageSwitch(int key, const EventParams& args);
    void OnLanguageSwitchLoadFinish();

    bool m_IsTableLoadFinish = false;
    // Loads started on the actor; stopped when the module goes, so no
    // finish callback reaches a destroyed module.
    std::vector<engine::RoutineId> m_Loads;
};

}  // namespace Morvik
