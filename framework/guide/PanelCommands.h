#pragma once
// Commands that show the guide's panels or open one: GuideHandCommand (the
// pointing hand on a node), HighlightUICommand (the dark mask, with the node
// lifted one sorting order above it) and OpenPanelCommand (a panel named by
// a registered UI-id enumeration; done at once).
#include <memory>
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/guide/AbstractGuideCommand.h"
#include "framework/guide/GuideInterfaces.h"
#include "framework/guide/HighlightLift.h"

namespace Morvik {

class GuideHandCommand : public AbstractGuideCommand {
public:
    void SetParam(const EventParams& pv) override;
    bool needClose() const { return m_NeedClose; }
    engine::Vec3 offset() const { return m_Offset; }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    engine::Vec3 m_Offset;
};

class HighlightUICommand : public AbstractGuideCommand {
public:
    void SetParam(const EventParams& pv) override;
    engine::Canvas* canvas() const { return m_Lift.canvas(); }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    HighlightLift m_Lift;
};

class OpenPanelCommand : public AbstractGuideCommand {
public:
    void SetParam(const EventParams& pv) override;
    int uiID() const { return m_UIID; }

protected:
    void OnStart() override;

private:
    std::string m_TypeName;
    std::string m_EnumName;
    int m_UIID = -1;
};

}  // namespace Morvik
