// The scene registry of RichOXMgr: one handler per scene key.
#include "framework/cash_reward/RichOXMgr.h"

#include "framework/cash_reward/OXSceneHandlers.h"

namespace Morvik {
namespace {

template <typename H>
std::shared_ptr<H> Find(const std::map<std::string, std::shared_ptr<H>>& handlers, const std::string& key) {
    auto it = handlers.find(key);
    return it == handlers.end() ? nullptr : it->second;
}

template <typename H>
std::vector<std::shared_ptr<H>> Values(const std::map<std::string, std::shared_ptr<H>>& handlers) {
    std::vector<std::shared_ptr<H>> all;
    all.reserve(handlers.size());
    for (const auto& [key, handler] : handlers) all.push_back(handler);
    return all;
}

}  // namespace

void RichOXMgr::AddSceneHandler(const std::string& key, const std::string& id, const std::string& oxSceneType,
                                int width, int height) {
    if (id.empty() || key.empty()) return;
    if (m_FloatSceneHandlers.contains(key) || m_DialogSceneHandlers.contains(key) ||
        m_NativeSceneHandlers.contains(key)) {
        Log::w("ox_scene already contains key " + key);
        return;
    }
    const std::optional<OXSceneType> type = EnumParse<OXSceneType>(oxSceneType);
    if (!type) {
        // One bad row costs its own scene only.
        Log::w("ox_scene row " + key + " names no scene kind: \"" + oxSceneType + "\"; skipped");
        return;
    }
    switch (*type) {
        case OXSceneType::FloatScene:
            m_FloatSceneHandlers.emplace(key, FloatSceneHandler::Create(key, id, width, height));
            break;
        case OXSceneType::DialogScene: m_DialogSceneHandlers.emplace(key, DialogSceneHandler::Create(key, id)); break;
        case OXSceneType::NativeScene: m_NativeSceneHandlers.emplace(key, NativeSceneHandler::Create(key, id)); break;
    }
}

std::shared_ptr<FloatSceneHandler> RichOXMgr::GetFloatSceneHandler(const std::string& sceneId) const {
    return Find(m_FloatSceneHandlers, sceneId);
}
std::shared_ptr<DialogSceneHandler> RichOXMgr::GetDialogSceneHandler(const std::string& sceneId) const {
    return Find(m_DialogSceneHandlers, sceneId);
}
std::shared_ptr<NativeSceneHandler> RichOXMgr::GetNativeSceneHandler(const std::string& sceneId) const {
    return Find(m_NativeSceneHandlers, sceneId);
}
std::vector<std::shared_ptr<FloatSceneHandler>> RichOXMgr::GetAllFloatSceneHandler() const {
    return Values(m_FloatSceneHandlers);
}
std::vector<std::shared_ptr<DialogSceneHandler>> RichOXMgr::GetAllDialogSceneHandlers() const {
    return Values(m_DialogSceneHandlers);
}
std::vector<std::shared_ptr<NativeSceneHandler>> RichOXMgr::GetAllNativeSceneHandlers() const {
    return Values(m_NativeSceneHandlers);
}

}  // namespace Morvik
