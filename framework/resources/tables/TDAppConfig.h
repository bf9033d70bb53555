#pragma once
// The app-config table: the makers' apps for cross-promotion and the
// new-version check. A row whose value is "Android" or "Universal" declares
// an app; other rows carry its properties under "<app>.<property>".
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/tables/TDTable.h"

namespace Morvik {

class TDAppConfig : public TableRow<TDAppConfig> {
public:
    static constexpr std::string_view NAME = "TDAppConfig";

    const std::string& id() const { return m_Id; }
    const std::string& value() const { return m_Value; }

    static const TableColumns<TDAppConfig>& Columns() {
        static const TableColumns<TDAppConfig> columns{
            {"Id", &TDAppConfig::m_Id},
            {"Value", &TDAppConfig::m_Value},
        };
        return columns;
    }

private:
    std::string m_Id;
    std::string m_Value;
};

class TDAppConfigTable : public TDTable<TDAppConfigTable, TDAppConfig, &TDAppConfig::id> {
public:
    static constexpr std::string_view FILE_NAME = "app_config";

    // One declared app; every property is read from the current rows.
    class ConfigHandler {
    public:
        explicit ConfigHandler(std::string identifier) : m_Identifier(std::move(identifier)) {}
        const std::string& identifier() const { return m_Identifier; }
        std::string version() const { return Property(".version"); }
        std::string name() const { return LocalisedProperty(".name"); }
        std::string desc() const { return LocalisedProperty(".desc"); }
        std::string app_id() const { return Property(".app_id"); }
        std::string download_url() const { return Property(".download_android"); }
        std::string icon() const { return Property(".icon"); }
        std::string preview_image() const { return Property(".preview_image"); }

    private:
        std::string Property(std::string_view suffix) const;
        std::string LocalisedProperty(std::string_view suffix) const;
        std::string m_Identifier;
    };

    static const std::vector<ConfigHandler>& GetConfigHandlerList();
    // The first declared app of exactly that identifier.
    static std::optional<ConfigHandler> GetConfigHandler(std::string_view bundleID);
    // The declared apps other than this application.
    static const std::vector<ConfigHandler>& GetExtensionConfigList();
    static std::optional<ConfigHandler> GetRandomExtensionConfig();
    // Forgets both lists; the next use rebuilds them from the current rows.
    static void Reset();

    // From ServiceSlot<ITableLanguage>; empty without one.
    static std::string languagePrefix();

private:
    static inline std::optional<std::vector<ConfigHandler>> m_ConfigHandlerList;
    static inline std::optional<std::vector<ConfigHandler>> m_ExtensionConfig;
};

}  // namespace Morvik
