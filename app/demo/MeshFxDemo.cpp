/*
 * Shows one card of mesh and shader effects, either opened directly or reached by a colour fade
 * from the test panel. Both ways register the components and panel data first and then wait for a
 * frame hook, since the fade looks up the test panel as the one to close, and that panel has to be
 * open by then.
 */
#include "app/demo/MeshFxDemo.h"

#include <memory>
#include <mutex>

#include "app/demo/TestPanel.h"
#include "engine/render/scene/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/effects/ShaderEffects.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/transitions/Transitions.h"
#include "framework/ui/widgets/MeshModifiers.h"

namespace Tallowin::App {

void MeshFxDemoPanel::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        Morvik::RegisterMeshModifierComponents();
        Morvik::RegisterShaderEffectComponents();
        Morvik::RegisterTransitionComponents();
        engine::ComponentRegistry::register_type<MeshFxDemoPanel>("MeshFxDemoPanel", Fields());
    });
    if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = Morvik::TestPanel::DEFAULT_PREFIX_PATH;
    if (!Morvik::UIDataTable::Get(UIID))
        Morvik::UIDataTable::AddPanelData(UIID, typeid(MeshFxDemoPanel), "Demo/MeshFxDemoPanel", true, 0);
    // The fade is itself opened by a panel id, so it gets an entry in the data table too; an
    // existing entry is left alone.
    if (!Morvik::UIDataTable::Get(Morvik::EngineUI::ColorFadeTransition))
        Morvik::UIDataTable::AddPanelData(Morvik::EngineUI::ColorFadeTransition, typeid(Morvik::ColorFadeTransition),
                                          "Framework/ColorFadeTransition", true, 0);
}

// Extends the base panel's fields, so what AbstractPanel binds is not lost.
engine::FieldTable MeshFxDemoPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_ImgProgress", &MeshFxDemoPanel::m_ImgProgress));
    return fields;
}

void MeshFxDemoPanel::OnUIInit() {
    if (engine::Image* fill = m_ImgProgress.get()) {
        // A material made for this image alone, so setting the progress to 0.65 does not alter
        // other images that use the same shader.
        auto material = std::make_shared<engine::Material>("UI/Progress");
        material->set_float("_Progress", 0.65f);
        fill->set_material(material);
    }
}

bool start_meshfx_demo(engine::Runtime& runtime, std::string_view what) {
    if (what != "meshfx" && what != "transition") return false;
    MeshFxDemoPanel::Register();
    const bool transition = what == "transition";
    if (transition)
        Morvik::TestPanel::ShowDemo();
    else
        Morvik::UIMgr::S();  // the manager is up before the card is asked for
    auto frame = std::make_shared<int>(0);
    runtime.add_hook(engine::Runtime::Phase::EarlyUpdate, [frame, transition] {
        // Acts on the 10th call only; if the manager is missing then, the demo ends without
        // another try.
        if (++*frame != 10) return;
        Morvik::UIMgr* mgr = Morvik::UIMgr::S();
        if (!mgr) return;
        if (!transition) {
            mgr->OpenPanel(MeshFxDemoPanel::UIID);
            return;
        }
        Morvik::TransitionHelper::CreateBuilder()
            ->SetPrePanel(mgr->FindPanel(Morvik::TestPanel::UIID))
            ->SetNeedClosePrePanel(true)
            ->SetNextPanelUIID(MeshFxDemoPanel::UIID)
            ->Open(Morvik::EngineUI::ColorFadeTransition);
    });
    return true;
}

}  // namespace Tallowin::App
