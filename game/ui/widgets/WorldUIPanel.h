#pragma once
// The world-space UI layer above the farm, and its pop-up numbers: a pooled
// copy of m_TMPDamage rises over a world point, grows, fades and goes back
// to the "PopDamage" pool.
#include "engine/platform/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Tallowin::Game {

class WorldUIPanel : public Morvik::AbstractPanel {
public:
    // UIID.WorldUIPanel, template "GamePanel/WorldUIPanel".
    static constexpr int UIID = 2;
    static constexpr const char* PANEL_NAME = "GamePanel/WorldUIPanel";
    static constexpr const char* POOL_NAME = "PopDamage";

    // The panel once set up, or null.
    static WorldUIPanel* S() { return s_Instance.get(); }

    int sortIndex() const override { return 10001000; }
    // The popped number, or null when the pool gives none.
    engine::GameObject* PopDamage(engine::Vec3 pos, int damage);

    static engine::FieldTable Fields();

    engine::Ref<engine::Text> m_TMPDamage;

protected:
    void OnUIInit() override;
    void BeforDestroy() override;

private:
    static inline engine::Ref<WorldUIPanel> s_Instance;
};

}  // namespace Tallowin::Game
