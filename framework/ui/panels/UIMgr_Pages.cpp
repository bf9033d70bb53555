/*
 * Builds a page inside an open panel: it loads the page's template through the panel's loader,
 * instantiates it under the given parent, wakes and opens it, then reports to the listeners. A
 * singleton page is tracked by a wrap on the panel's record, which collects the listeners of
 * repeated requests; the listeners of other pages are called directly at the end.
 */
#include "framework/ui/panels/UIMgr.h"

#include "engine/resources/Asset.h"
#include "framework/core/events/ERunner.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgrOperationScope.h"

namespace Morvik {

void UIMgr::DoAttachPage(int panelID, int uiID, engine::GameObject* parent, PageOpenCallback listener, bool singleton) {
    if (!parent) {
        Log::e("Failed to Open Page, parent is Null.");
        return;
    }
    OperationScope scope(*this);
    PanelInfo* info = FindPanelInfo(panelID);
    if (!info) {
        Log::e("Not Find Panel To Attach Page:" + std::to_string(panelID));
        return;
    }
    UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to load UI, Not Find UIData For:" + std::to_string(uiID));
        return;
    }
    if (singleton) {
        // One wrap per UI id: a further request joins it and loads nothing.
        if (PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID)) {
            wrap->AddListener(listener);
            return;
        }
        // Added before the load, so a request made meanwhile joins this wrap and does not build a
        // second page.
        info->m_PageWrapList.emplace_back(uiID);
        info->m_PageWrapList.back().AddListener(listener);
    }
    // A singleton page that could not be made must not block the next attempt.
    auto dropWrap = [info, uiID, singleton] {
        if (!singleton) return;
        std::erase_if(info->m_PageWrapList,
                      [uiID](const PanelInfo::PageWrap& w) { return w.uiID() == uiID && !w.page(); });
    };

    // Pages carry no open arguments, so a resource hook of the page class is called with an empty
    // list.
    std::shared_ptr<engine::Asset> asset = LoadTemplate(*info, *data, EventParams());
    if (!asset) {
        dropWrap();
        return;
    }
    if (info->m_NextMaster < 1) {
        Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess");
        dropWrap();
        return;
    }
    engine::GameObject* obj = CreateInstance(*asset, parent);
    if (!obj) {
        Log::e("Failed to Attach Page!");
        dropWrap();
        return;
    }
    AbstractPanel* panel = info->panel();
    if (!panel) {
        Log::e("AttachPage Failed To Find Panel:" + std::to_string(panelID));
        dropWrap();
        return;
    }
    panel->SetSortingOrderDirty();
    AbstractPage* page = obj->get_component<AbstractPage>();
    if (!page) {
        Log::e("Failed To Find Page In UI:" + std::to_string(uiID));
        obj->set_active(true);
        dropWrap();
        m_PanelSortingOrderDirty = true;
        return;
    }
    if (data->panelClassType() && *data->panelClassType() != std::type_index(typeid(*page)))
        Log::e("Page Class Type Not Match:" + data->name());
    // Panel and id are set while the object is inactive, because activating it can run page code
    // that needs them.
    page->set_parentPage(panel);
    page->set_uiID(uiID);
    // Waking or opening the page may destroy it; the reference then tests false and the page is
    // not touched again.
    engine::Ref<AbstractPage> guard(page);
    obj->set_active(true);
    if (guard) page->OpenPage();
    m_PanelSortingOrderDirty = true;
    if (!guard) return;
    if (singleton) {
        // Looked up again, since page code may have attached other pages and so moved the wraps in
        // their vector.
        if (PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID)) wrap->set_page(page);
    } else {
        for (const auto& target : listener.targets()) ERunner::Run(target, page);
    }
}

}  // namespace Morvik
