#pragma once
// The tutorial's pointing hand: put on a target node, it bounces from there
// and back (a linear one-second loop that starts again from the placed
// point) and follows the node when it moves in x or y. The bounce is a
// per-frame move of the panel itself, so it stops when the panel closes.
#include "engine/platform/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

class GuideHandPanel : public AbstractPanel {
public:
    static constexpr const char* PANEL_NAME = "Guide/GuideHandPanel";

    engine::Vec3 GetHandPos() const;
    engine::GameObject* handImage() const { return m_HandImage.get(); }
    engine::GameObject* target() const { return m_Target.get(); }
    bool isBouncing() const { return m_Bouncing; }
    engine::Vec3 moveToPos() const { return m_MoveToPos; }
    void set_moveToPos(engine::Vec3 move) { m_MoveToPos = move; }

    static engine::FieldTable Fields();

protected:
    void OnPanelOpen(const EventParams& args) override;
    void Update() override;

private:
    // force: place even when the target has not moved (every open).
    void Place(bool force);
    void StopBounce();

    engine::Ref<engine::GameObject> m_HandImage;
    float m_FlySpeed = 500;
    engine::Vec3 m_OffsetPos;
    engine::Vec3 m_MoveToPos{0, 15, 0};
    engine::Vec3 m_OldPos;
    engine::Ref<engine::GameObject> m_Target;
    bool m_Bouncing = false;
    engine::Vec3 m_BounceFrom;
    float m_BounceTime = 0;
};

}  // namespace Morvik
