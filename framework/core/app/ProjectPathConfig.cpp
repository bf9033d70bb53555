/*
 * Supplies the project's configured paths and turns asset bundle names into file locations and
 * back. The instance is loaded on demand from the project asset or else the default one, and
 * Current() puts built-in defaults behind both, so the path getters work even without either
 * asset. Bundle lookups combine the configured relative folder with the folders from
 * ApplicationPaths, preferring a downloaded file over the packaged one.
 */
#include "framework/core/app/ProjectPathConfig.h"

#include <filesystem>

#include "engine/scene/Runtime.h"
#include "framework/core/app/ApplicationPaths.h"
#include "framework/core/log/Log.h"
#include "framework/core/singletons/TScriptableObjectSingleton.h"

namespace Morvik {
namespace {

std::unique_ptr<ProjectPathConfig> ReadAsset(std::string_view path) {
    std::optional<std::string> text = ConfigAssets::Read(path);
    if (!text) return nullptr;
    // With exceptions off, bad text gives a discarded value, so a broken file ends as null just
    // like a missing one.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    auto asset = std::make_unique<ProjectPathConfig>();
    if (json.is_discarded() || !asset->LoadFromJson(json)) return nullptr;
    return asset;
}

bool ReadText(const nlohmann::json& json, const char* name, std::string& field) {
    auto it = json.find(name);
    if (it == json.end()) return true;
    if (!it->is_string()) return false;
    field = it->get<std::string>();
    return true;
}

void RemoveAll(std::string& text, const std::string& part) {
    // An empty part would match at every position and erase nothing, so the loop would not end.
    if (part.empty()) return;
    // The search resumes where the text was cut, so a match formed across the cut is kept:
    // removing "ab" from "aabbab" leaves "ab".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

ProjectPathConfig* ProjectPathConfig::S() {
    if (!s_Instance) LoadInstance();
    return s_Instance.get();
}

ProjectPathConfig* ProjectPathConfig::LoadInstance() {
    s_Instance = ReadAsset("Config/ProjectConfig");
    if (!s_Instance) {
        Log::w("Not Find Project Config File, Try Load Default Config.");
        s_Instance = ReadAsset("Config/DefaultProjectConfig");
        if (!s_Instance) Log::e("Not Find Default Project Config File!");
    }
    return s_Instance.get();
}

void ProjectPathConfig::Reset() { s_Instance.reset(); }

bool ProjectPathConfig::LoadFromJson(const nlohmann::json& json) {
    if (!json.is_object()) return false;
    // Stops at the first member of a wrong type; ReadAsset then drops the half-filled object.
    return ReadText(json, "m_AppConfigPath", m_AppConfigPath) && ReadText(json, "m_UIRootPath", m_UIRootPath) &&
           ReadText(json, "m_ABRelativePath", m_ABRelativePath) &&
           ReadText(json, "m_ExportABConfigFile", m_ExportABConfigFile) &&
           ReadText(json, "m_TableFolder", m_TableFolder) &&
           ReadText(json, "m_ProjectToolsFolder", m_ProjectToolsFolder);
}

const ProjectPathConfig& ProjectPathConfig::Current() {
    static const ProjectPathConfig defaults;
    // While neither asset can be read, each call tries to load them again. The reference lasts
    // only until the instance is reset or reloaded, so the getters return copies.
    ProjectPathConfig* asset = S();
    return asset ? *asset : defaults;
}

std::string ProjectPathConfig::appConfigPath() { return Current().m_AppConfigPath; }
std::string ProjectPathConfig::uiRootPath() { return Current().m_UIRootPath; }
std::string ProjectPathConfig::abRelativePath() { return Current().m_ABRelativePath; }
std::string ProjectPathConfig::abConfigfileName() { return Current().m_ExportABConfigFile; }
std::string ProjectPathConfig::tableFolder() { return Current().m_TableFolder; }

std::string ProjectPathConfig::projectToolsFolder() {
    return engine::Runtime::get().application().package_path().string() + Current().m_ProjectToolsFolder;
}

std::string ProjectPathConfig::ResourcesPath2Path(const std::string& path) {
    // Cuts the first 10 characters, the length of "Resources/", without checking them:
    // "Resources/Config/AppConfig" gives "Config/AppConfig", and a path of 10 characters or fewer
    // gives an empty text.
    return path.size() > 10 ? path.substr(10) : std::string();
}

std::string ProjectPathConfig::AssetBundleUrl2Name(const std::string& url) {
    std::string name = url;
    RemoveAll(name, ApplicationPaths::Streaming() + Current().m_ABRelativePath);
    return name;
}

std::string ProjectPathConfig::AssetBundleName2Url(const std::string& name) {
    std::string relative = Current().m_ABRelativePath + name;
    // Folder and name are checked as one path before the disk is looked at; a refused path gives
    // an empty url.
    if (!ApplicationPaths::IsSafeRelativePath(relative)) return {};
    std::string downloaded = ApplicationPaths::PersistentSubFolder("Res/") + relative;
    std::error_code ec;
    // A failed check counts as not downloaded; the packaged path is then returned without looking
    // whether it exists.
    if (std::filesystem::is_regular_file(downloaded, ec)) return downloaded;
    return ApplicationPaths::Streaming() + relative;
}

std::string ProjectPathConfig::AssetBundleName2ExterUrl(const std::string& name) {
    if (!ApplicationPaths::IsSafeRelativePath(Current().m_ABRelativePath + name)) return {};
    return ApplicationPaths::PersistentSubFolder("Res/") + Current().m_ABRelativePath + name;
}

std::string ProjectPathConfig::exportRootFolder() { return "StreamingAssets/" + Current().m_ABRelativePath; }

std::string ProjectPathConfig::absExportRootFolder() {
    return ApplicationPaths::Streaming() + Current().m_ABRelativePath;
}

}  // namespace Morvik
