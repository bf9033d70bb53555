/*
 * Picks the resource class for a name or a type number and takes an object from that class's pool.
 * Creation by name asks the bundle index first and then the registered wraps; creation by type
 * goes through a fixed switch and then the registered type creators. Both share one State, built
 * at first use, which also prepares pools and registers the built-in prefix.
 */
#include "framework/resources/model/ResFactory.h"

#include <map>

#include "framework/core/log/Log.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/model/AssetBundleRes.h"
#include "framework/resources/model/AssetRes.h"
#include "framework/resources/model/InternalRes.h"

namespace Morvik {

struct ResFactory::State {
    std::vector<std::unique_ptr<IResCreatorWrap>> s_CreatorList;
    AssetResCreatorWrap s_AssetResCreatorWrap;
    std::map<short, ResCreator> s_TypeCreators;
};

// Both Create overloads come through here before they allocate, so the pools are initialised ahead
// of the first object the factory makes. The state is not deleted, so it stays usable while other
// statics are destroyed at exit.
ResFactory::State& ResFactory::GetState() {
    static State* state = [] {
        auto* made = new State();
        Log::i("Init[ResFactory]");
        ObjectPool<AssetBundleRes>::S()->Init(20, 0);
        ObjectPool<AssetRes>::S()->Init(40, 0);
        ObjectPool<InternalRes>::S()->Init(40, 0);
        // Create searches from the back, so this first entry is the last one tried. If
        // "Resources/net/" is registered later, "Resources/net/a" goes to that creator and
        // "Resources/a" still comes here.
        made->s_CreatorList.push_back(std::make_unique<ResCreatorWrap>(
            InternalRes::PREFIX_KEY, [](const std::string& name) -> IRes* { return InternalRes::Allocate(name); }));
        return made;
    }();
    return *state;
}

bool AssetResCreatorWrap::CheckResType(const std::string& name) const {
    return AssetDataTable::S()->GetAssetData(name) != nullptr;
}

IRes* AssetResCreatorWrap::CreateRes(const std::string& name) const {
    const AssetData* data = AssetDataTable::S()->GetAssetData(name);
    if (!data) return nullptr;
    switch (data->assetType()) {
        case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
        case eResType::kABAsset: return AssetRes::Allocate(name);
        case eResType::kABScene: return SceneRes::Allocate(name);
        default: return nullptr;
    }
}

IRes* ResFactory::Create(const std::string& name) {
    State& state = GetState();
    // A name the index knows ends the search here. If its type has no class in CreateRes, the null
    // is returned as it is and no prefix is tried.
    if (state.s_AssetResCreatorWrap.CheckResType(name)) return state.s_AssetResCreatorWrap.CreateRes(name);
    for (auto it = state.s_CreatorList.rbegin(); it != state.s_CreatorList.rend(); ++it)
        if ((*it)->CheckResType(name)) return (*it)->CreateRes(name);
    Log::e("Not Find ResCreate For Res:" + name);
    return nullptr;
}

// Relies on the caller's type and does not check the name against the index. An unknown name with
// kABAsset still yields an AssetRes, just one without a bundle name.
IRes* ResFactory::Create(const std::string& name, short assetType) {
    State& state = GetState();
    switch (assetType) {
        case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
        case eResType::kABAsset: return AssetRes::Allocate(name);
        case eResType::kABScene: return SceneRes::Allocate(name);
        case eResType::kInternal: return InternalRes::Allocate(name);
        default: break;
    }
    auto it = state.s_TypeCreators.find(assetType);
    if (it != state.s_TypeCreators.end() && it->second) return it->second(name);
    Log::e("Invalid assetType :" + std::to_string(assetType));
    return nullptr;
}

void ResFactory::RegisterResCreate(const std::string& key, ResCreator creator) {
    if (!creator || key.empty()) {
        Log::e("Register InValid Creator.");
        return;
    }
    // Equal keys are not merged: both entries stay, and the later one answers.
    GetState().s_CreatorList.push_back(std::make_unique<ResCreatorWrap>(key, std::move(creator)));
}

void ResFactory::RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap) {
    if (!wrap) {
        Log::e("Register InValid Wrap.");
        return;
    }
    GetState().s_CreatorList.push_back(std::move(wrap));
}

// A second creator for the same type replaces the first, and an empty one is ignored. Types 0 to 3
// are answered by the switch in Create before this map is read, so a creator registered for them
// is not used.
void ResFactory::RegisterTypeCreate(short assetType, ResCreator creator) {
    if (creator) GetState().s_TypeCreators[assetType] = std::move(creator);
}

}  // namespace Morvik
