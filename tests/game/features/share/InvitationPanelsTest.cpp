// The invitation-code panels over the UI root against the loopback credit
// server: the invited count and its reward, and a friend's code bound once,
// which closes the code panel and leaves the invitation panel open.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineComponents.h"
#include "engine/scene/Template.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/SmallControls.h"
#include "game/core/base/CreditPanelID.h"
#include "game/features/share/InvitationPanels.h"
#include "game/ui/widgets/GameUIComponents.h"
#include "tests/support/CreditLoopback.h"
#include "tests/support/PlayingSounds.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Tallowin::Game;
using Morvik::CreditHttpApiPath;

// Keeps the toasts in arrival order, so back() is the latest one.
struct Toasts : Morvik::IToastService {
    std::vector<std::string> shown;
    void ShowToast(const std::string& text) override { shown.push_back(text); }
};

// Members are built before the constructor body in declaration order, so the loopback, the fresh
// credit manager and the toast recorder already exist when the body installs and initialises them.
// They are destroyed after the destructor body, which still needs them.
class InvitationPanelsTest : public testing_support::RuntimeTest {
protected:
    InvitationPanelsTest() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        engine::register_engine_components();
        Morvik::RegisterUIComponents();
        RegisterGameUIComponents();
        RegisterInvitationComponents();
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        RegisterInvitationPanels();
        Morvik::ToastService::Install(toasts);
        // The local-info singleton is replaced before Init, so Init does not meet an instance that
        // an earlier test left behind.
        Morvik::CreditLocalInfoMgr::ResetInstance();
        credit->Init();
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    }
    ~InvitationPanelsTest() override {
        // Requests still under way end first, while their panels and the toast service are there
        // to take the answers. Destroying the panels then needs a step of its own before the
        // services go.
        loop.Settle();
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->DestroyAllPanel();
        step();
        Morvik::ToastService::Uninstall(toasts.get());
        Morvik::CreditLocalInfoMgr::Unload();
    }
    // Null means that no panel has this id, or that the panel is of another type than T. UIMgr
    // must exist, since its pointer is used unchecked.
    template <typename T>
    T* Find(CreditPanelID id) const {
        return dynamic_cast<T*>(Morvik::UIMgr::S()->FindPanel(static_cast<int>(id)));
    }
    // Opening is followed by one step before the lookup. The result may be null, so callers assert
    // on it before use.
    template <typename T>
    T* Open(CreditPanelID id) {
        Morvik::UIMgr::S()->OpenTopPanel(static_cast<int>(id));
        step();
        return Find<T>(id);
    }

    testing_support::CreditLoopback loop{runtime(), data_dir()};
    Morvik::CreditServerMgr* credit = Morvik::CreditServerMgr::ResetInstance();
    std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
};

TEST_F(InvitationPanelsTest, TheInvitedCountAndItsRewardAreShown) {
    loop.RegisterGuest();
    auto* panel = Open<CreditInvitationPanel>(CreditPanelID::CreditInvitationPanel);
    ASSERT_NE(panel, nullptr);
    // The request sent on opening must be answered before the count and the code text are read.
    ASSERT_TRUE(loop.Settle());
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::GET_INVITE_RECORDS), 1);
    EXPECT_EQ(panel->m_TxtCode->text(), "我的邀请码:" + Morvik::CreditLocalInfoMgr::S()->localData().inviteCode);

    // The total is sent as an event instead of coming from the server, so the expected numbers do
    // not depend on the loopback's records. The texts change within Send, as no step follows. 7
    // invited friends show 14000, which is 2000 each.
    Morvik::CreditHttpPortData::Get_Invitation_Record::SubData summary;
    summary.total = 7;
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditInviteInfoFetched, summary);
    EXPECT_EQ(panel->m_TxtStatus->text(), "已邀请人数:7人");
    EXPECT_EQ(panel->m_TxtReward->text(), "获得奖励:14000");
}

TEST_F(InvitationPanelsTest, AFriendsCodeIsBoundOnceAndClosesTheCodePanel) {
    const std::string friendCode = loop.OtherPlayer().invitation_code;
    // An empty code would take the "nothing typed" path below, and no bind request would be sent.
    ASSERT_FALSE(friendCode.empty());
    loop.RegisterGuest();
    ASSERT_NE(Open<CreditInvitationPanel>(CreditPanelID::CreditInvitationPanel), nullptr);
    // The code panel is reached through the invite button, so the way from one panel to the other
    // is tested too.
    Find<CreditInvitationPanel>(CreditPanelID::CreditInvitationPanel)->m_BtnInvite->on_click().invoke();
    step();
    auto* code = Find<CreditGetInvitationPanel>(CreditPanelID::CreditGetInvitationPanel);
    ASSERT_NE(code, nullptr);

    // Nothing typed: the panel closes without a request.
    code->m_BtnConfirm->on_click().invoke();
    step(3);
    EXPECT_EQ(Find<CreditGetInvitationPanel>(CreditPanelID::CreditGetInvitationPanel), nullptr);
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::BIND_INVITE), 0);

    // The first code panel is gone, so the pointer must be fetched again. The request count is
    // still 0 here, so the 1 expected below belongs to this confirm alone.
    code = Open<CreditGetInvitationPanel>(CreditPanelID::CreditGetInvitationPanel);
    ASSERT_NE(code, nullptr);
    code->m_InputCode->set_text(friendCode);
    code->m_BtnConfirm->on_click().invoke();
    ASSERT_TRUE(loop.Settle());
    step(3);
    EXPECT_EQ(loop.requests().Count(CreditHttpApiPath::BIND_INVITE), 1);
    ASSERT_FALSE(toasts->shown.empty());
    // rfind with position 0 can match just at the start, so this is a prefix test. The amount
    // after the prefix is left open.
    EXPECT_EQ(toasts->shown.back().rfind("成功受邀,奖励", 0), 0u) << toasts->shown.back();
    EXPECT_EQ(Find<CreditGetInvitationPanel>(CreditPanelID::CreditGetInvitationPanel), nullptr);
    EXPECT_NE(Find<CreditInvitationPanel>(CreditPanelID::CreditInvitationPanel), nullptr);
}

// Copying the code or the link and confirming a friend's code play the
// buttons' default click from the code (their buttons carry no sound of their own).
TEST_F(InvitationPanelsTest, CopyingAndConfirmingPlayTheDefaultClick) {
    const std::string click = "Resources/Sounds/Sound_Button";
    // The setter is static, so the path would carry over to later tests. The last line of the test
    // therefore sets it again.
    Morvik::SoundButton::set_defaultClickSound(click);
    loop.RegisterGuest();
    auto* panel = Open<CreditInvitationPanel>(CreditPanelID::CreditInvitationPanel);
    ASSERT_NE(panel, nullptr);
    panel->m_BtnCopyCode->on_click().invoke();
    panel->m_BtnCopyLink->on_click().invoke();
    step(3);
    EXPECT_EQ(testing_support::PlayingSounds().count(click), 2u);
    panel->m_BtnInvite->on_click().invoke();
    step();
    auto* code = Find<CreditGetInvitationPanel>(CreditPanelID::CreditGetInvitationPanel);
    ASSERT_NE(code, nullptr);
    code->m_BtnConfirm->on_click().invoke();
    step(3);
    // The total grows by one over the invite press and the confirm together.
    EXPECT_EQ(testing_support::PlayingSounds().count(click), 3u);
    Morvik::SoundButton::set_defaultClickSound("");
}

}  // namespace
