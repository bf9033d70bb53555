#pragma once
// The framework's guide triggers: EmptyTrigger (ready at once), EventTrigger
// (ready once an event of a registered enumeration was sent while started,
// and for good), TopPanelTrigger (a panel is the topmost open one, the guide's
// own hand and mask not counted) and UINodeVisibleTrigger (a finder finds its
// node). The last two re-evaluate on every OnPanelUpdate.
#include <memory>
#include <string>
#include <vector>

#include "framework/guide/GuideInterfaces.h"

namespace Morvik {

class EmptyTrigger : public ITrigger {
public:
    bool isReady() const override { return true; }
    void SetParam(const EventParams&) override {}
    void Start(TriggerListener listener) override;
    void Stop() override {}
};

class EventTrigger : public ITrigger {
public:
    ~EventTrigger() override;
    bool isReady() const override { return m_IsReady; }
    void SetParam(const EventParams& param) override;
    void Start(TriggerListener listener) override;
    void Stop() override;
    int eventID() const { return m_EventID; }

private:
    void OnEvent(int key, const EventParams& param);

    std::string m_TypeName;
    std::string m_EnumName;
    bool m_IsReady = false;
    int m_EventID = -1;
    TriggerListener m_Listener;
    bool m_Registered = false;
};

// Listens for OnPanelUpdate between Start and Stop.
class PanelUpdateTrigger : public ITrigger {
public:
    ~PanelUpdateTrigger() override;
    void Start(TriggerListener listener) override;
    void Stop() override;

protected:
    void Report();

private:
    void OnPanelUpdate(int key, const EventParams& param);

    TriggerListener m_Listener;
    bool m_Registered = false;
};

class TopPanelTrigger : public PanelUpdateTrigger {
public:
    bool isReady() const override;
    void SetParam(const EventParams& param) override;
    int uiID() const { return m_UIID; }
    // The guide's own panels, which never count as the top panel.
    static const std::vector<int>& BlackList();

private:
    int m_UIID = -1;
};

class UINodeVisibleTrigger : public PanelUpdateTrigger {
public:
    bool isReady() const override;
    void SetParam(const EventParams& param) override;
    void Start(TriggerListener listener) override;

private:
    std::shared_ptr<IUINodeFinder> m_Finder;
};

}  // namespace Morvik
