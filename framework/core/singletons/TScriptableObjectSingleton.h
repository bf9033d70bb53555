#pragma once
// Configuration assets: one T loaded once from the built-in resources at
// "Resources/Config/" plus T's simple name (a JSON file), main thread only.
// A missing asset logs "#Not Find Config File" and answers null; the next
// S() tries again.
//
// T reads itself from the JSON (LoadFromJson); false means the file is not a
// T, and null is kept. The text comes through the resource system, so a
// zipped package serves configuration as a folder does.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "framework/core/log/Log.h"

namespace Morvik {

class ConfigAssets {
public:
    // (path under the built-in resources, without extension) -> the text of
    // Resources/<path>.json in the package (folder or archive).
    static std::optional<std::string> Read(std::string_view path);
};

template <typename T>
class TScriptableObjectSingleton {
public:
    virtual ~TScriptableObjectSingleton() = default;

    static const std::string& PROJECT_CONFIG_PATH() {
        static const std::string path = "Resources/Config/" + engine::simple_type_name(typeid(T));
        return path;
    }

    static T* S() {
        if (!Instance()) LoadInstance();
        return Instance().get();
    }

    static T* LoadInstance() {
        std::optional<std::string> text = ConfigAssets::Read(ResourcesPath2Path(PROJECT_CONFIG_PATH()));
        if (!text) {
            Log::e("#Not Find Config File");
            return nullptr;
        }
        Log::i("Success Load" + engine::simple_type_name(typeid(T)) + " Config.");
        auto asset = std::make_unique<T>();
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !asset->LoadFromJson(json)) asset.reset();
        Instance() = std::move(asset);
        return Instance().get();
    }

    // The path without its leading "Resources/".
    static std::string ResourcesPath2Path(std::string_view path) {
        return path.size() > 10 ? std::string(path.substr(10)) : std::string();
    }

    // Forgets the loaded asset (tests, or a reload after an update).
    static void Unload() { Instance().reset(); }

    virtual bool LoadFromJson(const nlohmann::json& json) = 0;

private:
    static std::unique_ptr<T>& Instance() {
        static auto* instance = new std::unique_ptr<T>();
        return *instance;
    }
};

}  // namespace Morvik
