#pragma once
// Commands that show the guide's panels or open one: GuideHandCommand (the
// pointing hand on a node), HighlightUICommand (the dark mask, with the node
// lifted one sorting order above it) and OpenPanelCommand (a panel named by
// a registered UI-id enumeration; done at once).
#include <memory>
#include <string>

#include "engine/platform/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/guide/AbstractGuideCommand.h"
#include "framework/guide/CommandTimer.h"
#include "framework/guide/GuideInterfaces.h"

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
    engine::Canvas* canvas() const { return m_Canvas.get(); }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnSortingOrderUpdate(int order);
    void KeepAboveMask();
    void PostKeepTimer();

    std::shared_ptr<IUINodeFinder> m_Finder;
    bool m_NeedClose = true;
    engine::Ref<engine::Canvas> m_Canvas;
    bool m_IsCreateCanvas = false;
    int m_CanvasPreSortingOrder = -1;
    engine::Ref<engine::GraphicRaycaster> m_GraphicRaycaster;
    bool m_IsCreateGraphicRaycaster = false;
    int m_PanelOrder = 0;
    CommandTimer m_KeepTimer;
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
