#pragma once
// Where the framework's own files lie: the application configuration, the
// UI root, the table folder and the asset-bundle folder with its index.
// A configuration asset ("Config/ProjectConfig", else
// "Config/DefaultProjectConfig") may override every default below.
//
// When neither asset exists the two error lines are written and the
// accessors answer the defaults, so a build without the asset still runs.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Morvik {

class ProjectPathConfig {
public:
    std::string m_AppConfigPath = "Resources/Config/AppConfig";
    std::string m_UIRootPath = "Resources/UI/UIRoot";
    std::string m_ABRelativePath = "Assets/";
    std::string m_ExportABConfigFile = "asset_bindle_config.bin";
    std::string m_TableFolder = "config/";
    std::string m_ProjectToolsFolder = "/../../../Tools/";

    // The loaded asset, loaded again while it is missing; null when there is none.
    static ProjectPathConfig* S();
    static ProjectPathConfig* LoadInstance();
    static void Reset();

    // False when the JSON is not an object of this asset's members.
    bool LoadFromJson(const nlohmann::json& json);

    static std::string appConfigPath();
    static std::string uiRootPath();
    static std::string abRelativePath();
    static std::string abConfigfileName();
    static std::string tableFolder();
    // The package folder followed by the tools folder.
    static std::string projectToolsFolder();

    // "Resources/UI/UIRoot" -> "UI/UIRoot".
    static std::string ResourcesPath2Path(const std::string& path);
    // url without every "<read-only data folder><bundle folder>".
    static std::string AssetBundleUrl2Name(const std::string& url);
    // The downloaded bundle file when there is one, else the packaged one.
    static std::string AssetBundleName2Url(const std::string& name);
    // Where a downloaded bundle of that name lies.
    static std::string AssetBundleName2ExterUrl(const std::string& name);
    static std::string exportRootFolder();
    static std::string absExportRootFolder();

private:
    // The asset, or the defaults when it is missing.
    static const ProjectPathConfig& Current();

    static inline std::unique_ptr<ProjectPathConfig> s_Instance;
};

}  // namespace Morvik
