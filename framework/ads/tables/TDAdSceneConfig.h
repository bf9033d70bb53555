/*
 * Maps an id to a scene id through a two-column row type and a table keyed by that id.
 */
#pragma once
// The "ad_scene_config" table: the scene id reported to the ad-mediation SDK
// for a placement name.
#include <string>
#include <string_view>

#include "framework/resources/tables/TDTable.h"

namespace Morvik {

class TDAdSceneConfig : public TableRow<TDAdSceneConfig> {
public:
    static constexpr std::string_view NAME = "TDAdSceneConfig";

    const std::string& id() const { return m_Id; }
    const std::string& sceneId() const { return m_SceneId; }

    // The member pointers let the table code fill private fields without setters; the list is made
    // once, on first use, and returned by reference, so callers share one copy.
    static const TableColumns<TDAdSceneConfig>& Columns() {
        static const TableColumns<TDAdSceneConfig> columns{
            {"Id", &TDAdSceneConfig::m_Id},
            {"SceneId", &TDAdSceneConfig::m_SceneId},
        };
        return columns;
    }

private:
    std::string m_Id;
    std::string m_SceneId;
};

class TDAdSceneConfigTable : public TDTable<TDAdSceneConfigTable, TDAdSceneConfig, &TDAdSceneConfig::id> {
public:
    static constexpr std::string_view FILE_NAME = "ad_scene_config";
};

}  // namespace Morvik
