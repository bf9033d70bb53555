#pragma once
// The base of panels that come and go with a show or hide animation: the
// animated element on the panel's root (named as the panel's short name)
// plays its in-animation when the panel opens; HideSelfWithAnim plays the
// out-animation and leaves the closing to the subclass. The four moments of
// the animations reach the subclass as hooks and as one-shot listeners, and
// named sub-elements show or hide with a completion callback.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ShowHideElement.h"
#include "framework/ui/AbstractPanel.h"

namespace Morvik {

class AbstractAnimPanel : public AbstractPanel {
public:
    using Listener = std::function<void()>;
    static constexpr const char* CATEGORY = "Uncategorized";

    void AnimEventIntegration(bool state);
    void HideSelfWithAnim();
    void ShowSubElements(const std::string& elementName, Listener callOnComplete);
    void HideSubElements(const std::string& elementName, Listener callOnComplete);

    // The element on the panel's own root, or null.
    engine::ShowHideElement* selfElement() const;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void BeforDestroy() override;

    virtual void OnPanelShowBegin();
    virtual void OnPanelShowComplete();
    virtual void OnPanelHideBegin();
    virtual void OnPanelHideComplete();

    Listener m_OnShowBeginListener;
    Listener m_OnHideBeginListener;
    Listener m_OnShowCompletedListener;
    Listener m_OnHideCompletedListener;
    std::map<std::string, Listener> m_ShowSubElementCalls;
    std::map<std::string, Listener> m_HideSubElementCalls;

private:
    struct Attached {
        engine::Ref<engine::ShowHideElement> element;
        engine::UiListenerId id = 0;
    };
    void SubElements(const std::string& elementName, Listener callOnComplete, bool show);
    std::vector<engine::ShowHideElement*> ActiveElements() const;
    static void RunOnce(Listener& listener);

    std::map<std::string, std::vector<Attached>> m_ShowAttached;
    std::map<std::string, std::vector<Attached>> m_HideAttached;
    bool m_Integrated = false;
};

}  // namespace Morvik
