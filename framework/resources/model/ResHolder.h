#pragma once
// Keeps resources (shader assets above all) loaded for the life of the
// process, and finds shaders by name: the loaded ones first, then the
// engine's own.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Shader.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/resources/model/IRes.h"

namespace Morvik {

class ResLoader;

class ResHolder : public TSingleton<ResHolder> {
public:
    void OnSingletonInit() override;

    ResLoader* loader() const { return m_Loader; }
    // Loaded with the holder loader's next load.
    void AddRes(const std::string& name);
    void LoadAllShader(const std::vector<std::string>& names);
    void AddShader(const std::shared_ptr<engine::Shader>& shader);
    std::shared_ptr<engine::Shader> FindShader(const std::string& name) const;

private:
    void OnShaderLoad(bool result, IRes* res);

    ResLoader* m_Loader = nullptr;
    std::map<std::string, std::shared_ptr<engine::Shader>> m_ShaderMap;
};

class ShaderFinder {
public:
    static std::shared_ptr<engine::Shader> FindShader(const std::string& name) {
        return ResHolder::S()->FindShader(name);
    }
    // The shader asset of a registered resource, without creating one:
    // none (logged "Not Find Shader:") when it is not a shader; one the
    // device cannot run is logged "Shader Not Support:" and returned all the same.
    static std::shared_ptr<engine::Shader> FindShaderByFileName(const std::string& name);
};

}  // namespace Morvik
