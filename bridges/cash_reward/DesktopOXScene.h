#pragma once
// One H5 scene of the cash-reward stand-in. It loads after the stand-in's
// delay of real time (or fails, when the stand-in is told so) and draws as
// our own panels: a float as a small entrance picture at its place, whose
// tap opens its page; a dialog or native scene as a page with its title and
// a close button. Events are raised on the main thread.
#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "framework/cash_reward/ports/CashRewardSdk.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace bridges {

class DesktopCashRewardSdk;

class DesktopOXScene final : public Morvik::IOXScene, public std::enable_shared_from_this<DesktopOXScene> {
public:
    enum class Kind { Float, Dialog, Native };
    DesktopOXScene(std::weak_ptr<DesktopCashRewardSdk> sdk, Kind kind, std::string sceneId);
    ~DesktopOXScene() override;

    void SetListener(Morvik::OXSceneListener listener) override { m_Listener = std::move(listener); }
    void Load() override;
    void Show() override;
    void Hide() override;
    bool IsReady() override { return m_Loaded; }
    void HandleClick() override;
    void ReportShown() override { m_ReportedShown = true; }
    std::string NativeInfo() override;
    void SetSize(int width, int height) override;
    void SetPositionRelative(int rel, int x, int y) override;

    bool reportedShown() const { return m_ReportedShown; }
    bool pageOpen() const { return m_PageOpen; }
    bool floatShown() const { return m_Float.get() != nullptr; }

private:
    void Loaded();
    void OpenPage();
    std::string Title() const;

    std::weak_ptr<DesktopCashRewardSdk> m_Sdk;
    Kind m_Kind;
    std::string m_SceneId;
    Morvik::OXSceneListener m_Listener;
    bool m_Loading = false;
    bool m_Loaded = false;
    bool m_ReportedShown = false;
    bool m_PageOpen = false;
    int m_TimerId = 0;
    int m_Rel = 1, m_X = 16, m_Y = 200, m_Width = 120, m_Height = 120;
    engine::Ref<Morvik::AbstractPanel> m_Float;
};

}  // namespace bridges
