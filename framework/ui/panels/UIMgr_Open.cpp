/*
 * Turns an open request into a record, a loaded template and finally a panel attached to that
 * record. Both ways of opening add a master to the record and pass it to QueueOpen, which either
 * asks for a re-sort or starts the load. When the template arrives, OnPanelResLoadSuccess builds
 * the instance and marks the order dirty, so the open request is delivered by the next re-sort and
 * not here. A record whose panel cannot be made is dropped together with the dependents that only
 * it held. LoadTemplate and CreateInstance also serve the pages attached to panels.
 */
#include "framework/ui/panels/UIMgr.h"

#include <map>

#include "engine/resources/Asset.h"
#include "framework/core/events/ERunner.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/model/ResMgr.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgrOperationScope.h"
#include "framework/ui/panels/UIRoot.h"
#include "framework/ui/widgets/UIHelper.h"

namespace Morvik {
namespace {

// Allocated on first use and never freed, so hooks can be registered from static initialisers in
// other files, and the map is still there while statics are destroyed at exit.
std::map<std::type_index, PrepareDynamicResourceHook>& PrepareHooks() {
    static auto* hooks = new std::map<std::type_index, PrepareDynamicResourceHook>();
    return *hooks;
}

}  // namespace

// A loaded panel shows at the next re-sort; one still loading opens when its template arrives.
void UIMgr::QueueOpen(PanelInfo& info, PanelOpenCallback listener) {
    const bool loaded = info.panel() != nullptr;
    if (loaded) m_PanelSortingOrderDirty = true;
    // Added before the load starts, so a load that finishes within the call already finds the
    // callback.
    info.AddOpenCallback(listener);
    if (!loaded) info.LoadPanelResAsync();
}

// The panel becomes its own master, and that is the hold ClosePanelInfo takes away. Each call
// through here also draws a new sort index from the root, of the kind the panel type asks for.
void UIMgr::DoOpenPanel(int uiID, PanelType panelType, PanelOpenCallback listener, EventParams args) {
    OperationScope scope(*this);
    if (!m_UIRoot) {
        Log::e("Error:UIRoot Is Null.");
        return;
    }
    PanelInfo* info = LoadPanelInfo(uiID);
    if (!info) return;
    info->m_SortIndex = m_UIRoot->RequireNextPanelSortingOrder(panelType);
    info->AddMaster(info->m_PanelID, 0, std::move(args));
    QueueOpen(*info, std::move(listener));
}

void UIMgr::DoOpenDependPanel(int panelID, int uiID, PanelOpenCallback listener, int sortIndexOffset,
                              EventParams args) {
    PanelInfo* master = FindPanelInfo(panelID);
    if (!master) {
        Log::e("OpenDependPanel Not Find PanelID:" + std::to_string(panelID));
        return;
    }
    OpenDependPanelOf(master, uiID, std::move(listener), sortIndexOffset, std::move(args));
}

// The record is held by the opener's id and not by its own, so it goes when the opener closes
// unless something else holds it too. No sort index is drawn from the root; the offset is handed
// over with the master instead.
void UIMgr::OpenDependPanelOf(PanelInfo* master, int uiID, PanelOpenCallback listener, int sortIndexOffset,
                              EventParams args) {
    if (!master) {
        Log::e("DependPanel Can not open with null Parent.");
        return;
    }
    OperationScope scope(*this);
    if (!m_UIRoot) {
        Log::e("Error:UIRoot Is Null.");
        return;
    }
    PanelInfo* info = LoadPanelInfo(uiID);
    if (!info) return;
    info->AddMaster(master->m_PanelID, sortIndexOffset, std::move(args));
    QueueOpen(*info, std::move(listener));
}

// A second hook for the same class replaces the first; an empty one is ignored and leaves the
// registered hook in place.
void UIMgr::RegisterPrepareDynamicResource(std::type_index panelClass, PrepareDynamicResourceHook hook) {
    if (hook) PrepareHooks().insert_or_assign(panelClass, std::move(hook));
}

void UIMgr::AddDynamicResources(ResLoader& loader, const UIData& data, const EventParams& args) {
    if (!data.panelClassType()) return;
    auto hook = PrepareHooks().find(*data.panelClassType());
    if (hook == PrepareHooks().end()) return;
    std::any extra;
    ERunner::Run([&] { extra = hook->second(args); });
    // The pointer form of any_cast gives null on another type, and the match is exact: a hook that
    // returns a string literal yields a const char*, which is ignored, so it must build a
    // std::string.
    if (const auto* name = std::any_cast<std::string>(&extra))
        loader.Add2Load(*name);
    else if (const auto* names = std::any_cast<std::vector<std::string>>(&extra))
        loader.Add2Load(*names);
}

// Blocks until the template is loaded. The extra resources are queued on the same loader first, so
// one LoadSync brings in both.
std::shared_ptr<engine::Asset> UIMgr::LoadTemplate(PanelInfo& info, const UIData& data, const EventParams& args) {
    ResLoader* loader = info.EnsureLoader();
    if (!loader) return nullptr;
    AddDynamicResources(*loader, data, args);
    std::string path = data.fullPath();
    // In bundle mode a path that the asset table does not know falls back to the resources path.
    // The lookup, the error text and the release below all use the path chosen here.
    if (data.isABMode() && !AssetDataTable::S()->GetAssetData(path)) path = data.resourcesPath();
    loader->Add2Load(path);
    loader->LoadSync();
    ResMgr* resMgr = ResMgr::Live();
    IRes* res = resMgr ? resMgr->GetRes(path, false) : nullptr;
    if (!res || res->resState() != eResState::kReady || !res->asset()) {
        Log::e("Failed to Load UI Res:" + path + " UIID:" + std::to_string(data.uiID()));
        // Not held on, so that a later attempt loads it again.
        loader->ReleaseRes(path);
        return nullptr;
    }
    return res->asset();
}

// Gives null when the asset is not a template, the root is missing or instantiation fails;
// reporting that is left to the caller. The object comes back inactive, so the caller can set it
// up before waking it.
engine::GameObject* UIMgr::CreateInstance(const engine::Asset& asset, engine::GameObject* parent) {
    const auto* tmpl = dynamic_cast<const engine::TemplateAsset*>(&asset);
    engine::GameObject* hideRoot = m_UIRoot ? m_UIRoot->hideRoot() : nullptr;
    if (!tmpl || !hideRoot) return nullptr;
    // Nothing may wake before the panel has its id: build under an inactive parent.
    const bool hideRootActive = hideRoot->active_self();
    if (hideRootActive) hideRoot->set_active(false);
    engine::GameObject* obj = tmpl->instantiate(hideRoot);
    // Must come before the hide root is switched on again, or the new object would wake at that
    // moment.
    if (obj) obj->set_active(false);
    if (hideRootActive) hideRoot->set_active(true);
    if (obj) UIHelper::AttachUI(obj, parent);
    return obj;
}

void UIMgr::OnPanelResLoadSuccess(PanelInfo* info, const std::shared_ptr<engine::Asset>& asset) {
    // No master left means the panel was closed while its template was loading, so nothing is
    // built and the record's state is reset.
    if (info->m_NextMaster < 1) {
        Log::i("PanelInfo Already Close，But Still Call OnPanelResLoadSuccess");
        info->m_PanelState = ePanelState::UnInit;
        return;
    }
    UIData* data = UIDataTable::Get(info->m_UIID);
    const std::string where = " UIID:" + std::to_string(info->m_UIID) + " Path:" + (data ? data->fullPath() : "");
    if (!engine::asset_cast<engine::TemplateAsset>(asset)) {
        Log::e("Panel Res Is Not A Template," + where);
        DropFailedPanelInfo(info);
        return;
    }
    info->m_PanelState = ePanelState::Ready;
    engine::GameObject* obj = CreateInstance(*asset, m_UIRoot ? m_UIRoot->panelRoot() : nullptr);
    if (!obj) {
        Log::e("Failed To Create Panel," + where);
        DropFailedPanelInfo(info);
        return;
    }
    AbstractPanel* panel = obj->get_component<AbstractPanel>();
    if (!panel) {
        Log::e("Not Find AbstractPanel In Panel," + where);
        // Nothing refers to an instance without a panel component, so it is destroyed before the
        // record goes.
        engine::GameObject::destroy(obj);
        DropFailedPanelInfo(info);
        return;
    }
    // A visibility set while the panel was loading is stored on the record alone; it is handed
    // over before the panel is attached.
    panel->SetCustomVisibleFlagQuietly(info->m_CustomVisibleFlag);
    // Compares the exact dynamic type, so a class derived from the registered one is reported as
    // well. A mismatch is logged and the panel is used all the same.
    if (data && data->panelClassType() && *data->panelClassType() != std::type_index(typeid(*panel)))
        Log::e("Panel Class Type Not Match:" + data->name());
    info->AttachPanel(panel);
    m_PanelSortingOrderDirty = true;
}

// A record whose panel could not be made leaves, so that a later open tries again.
void UIMgr::DropFailedPanelInfo(PanelInfo* info) {
    OperationScope scope(*this);
    // A record that has already left the open panels must not be removed and recycled again.
    if (FindPanelInfo(info->m_PanelID) != info) return;
    RemoveFromActive(info);
    if (m_UIRoot) m_UIRoot->ReleasePanelSortingOrder(info->sortIndex());
    const int panelID = info->m_PanelID;
    RecyclePanelInfo(info);
    // The failed panel may have opened dependents while it was loading; they lose their master
    // here.
    CheckNeedClosePanel(panelID);
    m_PanelSortingOrderDirty = true;
}

}  // namespace Morvik
