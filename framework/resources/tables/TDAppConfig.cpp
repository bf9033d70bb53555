/*
 * Builds the lists of declared apps from the config rows and reads an app's properties by composed
 * key. A ConfigHandler stores only the app's identifier, so its properties follow a table reload,
 * whereas the two lists stay cached in statics until Reset. The extension list is derived from the
 * handler list by leaving out this application.
 */
#include "framework/resources/tables/TDAppConfig.h"

#include "engine/scene/Runtime.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/resources/tables/ports/TableLanguage.h"

namespace Morvik {

std::string TDAppConfigTable::ConfigHandler::Property(std::string_view suffix) const {
    auto row = GetData(m_Identifier + std::string(suffix));
    return row ? row->value() : std::string();
}

std::string TDAppConfigTable::ConfigHandler::LocalisedProperty(std::string_view suffix) const {
    std::string key = m_Identifier + std::string(suffix);
    // For app1 in language en, ".name" tries "app1.name_en" first, then "app1.name".
    if (auto row = GetData(key + "_" + languagePrefix())) return row->value();
    auto row = GetData(key);
    return row ? row->value() : std::string();
}

const std::vector<TDAppConfigTable::ConfigHandler>& TDAppConfigTable::GetConfigHandlerList() {
    if (!m_ConfigHandlerList) {
        // Created before the loop, so a table that declares no app still counts as built.
        m_ConfigHandlerList.emplace();
        for (const auto& row : dataList())
            if (row->value() == "Android" || row->value() == "Universal") m_ConfigHandlerList->emplace_back(row->id());
    }
    return *m_ConfigHandlerList;
}

std::optional<TDAppConfigTable::ConfigHandler> TDAppConfigTable::GetConfigHandler(std::string_view bundleID) {
    for (const ConfigHandler& handler : GetConfigHandlerList())
        if (handler.identifier() == bundleID) return handler;
    return std::nullopt;
}

const std::vector<TDAppConfigTable::ConfigHandler>& TDAppConfigTable::GetExtensionConfigList() {
    if (!m_ExtensionConfig) {
        engine::Runtime* runtime = engine::Runtime::current();
        // Without a runtime the identifier is empty, so no app with a non-empty identifier is left
        // out.
        std::string self = runtime ? runtime->application().identifier() : std::string();
        m_ExtensionConfig.emplace();
        for (const ConfigHandler& handler : GetConfigHandlerList())
            if (handler.identifier() != self) m_ExtensionConfig->push_back(handler);
    }
    return *m_ExtensionConfig;
}

std::optional<TDAppConfigTable::ConfigHandler> TDAppConfigTable::GetRandomExtensionConfig() {
    const auto& list = GetExtensionConfigList();
    if (list.empty()) return std::nullopt;
    // The upper bound passed is one past the last index, so the pick has to stay below it.
    return list[static_cast<std::size_t>(RandomHelper::Range(0, static_cast<int>(list.size())))];
}

void TDAppConfigTable::Reset() {
    // Both go together, since the second list is copied from the first.
    m_ConfigHandlerList.reset();
    m_ExtensionConfig.reset();
}

std::string TDAppConfigTable::languagePrefix() {
    std::shared_ptr<ITableLanguage> languages = ServiceSlot<ITableLanguage>::Get();
    return languages ? languages->LanguagePrefix() : std::string();
}

}  // namespace Morvik
