/*
 * Keeps one loader whose resources this class does not release, and collects the shaders it loads
 * in a map keyed by each shader's own name. FindShader reads that map and then asks the engine,
 * while ShaderFinder::FindShaderByFileName goes by resource name through the manager instead.
 */
#include "framework/resources/model/ResHolder.h"

#include "framework/core/log/Log.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/model/ResMgr.h"

namespace Morvik {

void ResHolder::OnSingletonInit() { m_Loader = ResLoader::Allocate("ResHolder"); }

void ResHolder::AddRes(const std::string& name) { m_Loader->Add2Load(name, ResListener(), true); }

void ResHolder::LoadAllShader(const std::vector<std::string>& names) {
    if (names.empty()) return;
    for (const std::string& name : names) m_Loader->Add2Load(name, ResListener(this, &ResHolder::OnShaderLoad), true);
    // This also starts whatever AddRes has queued before. A shader enters the map only when its
    // load reports success, so a FindShader right after this call may still fall through to the
    // engine.
    m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoad(bool result, IRes* res) {
    if (!result || !res) return;
    if (auto shader = res->assetAs<engine::Shader>()) AddShader(shader);
}

void ResHolder::AddShader(const std::shared_ptr<engine::Shader>& shader) {
    if (!shader) return;
    // The first shader of a name wins; a later one is logged and dropped, so pointers already
    // handed out keep matching the map.
    if (m_ShaderMap.count(shader->shader_name())) {
        Log::w("Already all Shader:" + shader->shader_name());
        return;
    }
    m_ShaderMap.emplace(shader->shader_name(), shader);
}

std::shared_ptr<engine::Shader> ResHolder::FindShader(const std::string& name) const {
    auto it = m_ShaderMap.find(name);
    if (it != m_ShaderMap.end()) return it->second;
    return engine::Shader::find(name);
}

std::shared_ptr<engine::Shader> ShaderFinder::FindShaderByFileName(const std::string& name) {
    ResMgr* resMgr = ResMgr::Live();
    IRes* res = resMgr ? resMgr->GetRes(name, false) : nullptr;
    auto shader = res ? std::dynamic_pointer_cast<engine::Shader>(res->asset()) : nullptr;
    if (!shader) {
        Log::e("Not Find Shader:" + name);
        return nullptr;
    }
    if (!shader->is_supported()) Log::e("Shader Not Support:" + name);
    return shader;
}

}  // namespace Morvik
