// The withdrawal panel of a guest in the running game: its 绑定微信 button
// draws attention while no WeChat is bound; the first 立即提现 only starts
// the WeChat login, which binds the account and pays nothing; then the
// button stays, at rest.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CreditServerStart.h"
#include "engine/anim/Animator.h"
#include "engine/net/WebClient.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/protocol/CreditHttpApiPath.h"
#include "servers/credit/CreditServer.h"
#include "tests/tools/MainScreenTourSupport.h"

namespace {

using namespace main_screen_tour;

// Null when the node is missing or carries no Animator. The first step fails on null, while the
// step after the binding accepts it, since a button without an animator can rest too.
engine::Animator* BindAnimation(Tour& t) {
    engine::GameObject* bind = Node(t, "WithdrawPanel/Window/Balance/BtnBind");
    return bind ? bind->get_component<engine::Animator>() : nullptr;
}

// A missing button reads as 0, which the checks for a resting scale of exactly 1 refuse.
float BindScale(Tour& t) {
    engine::GameObject* bind = Node(t, "WithdrawPanel/Window/Balance/BtnBind");
    return bind ? bind->transform().local_scale().x : 0;
}

// The bind button's scale seen over a second: the smallest and the largest.
std::pair<float, float> ScaleOverASecond(Tour& t) {
    // The start values are the wrong way round so that the first sample replaces both. If the
    // first Advance fails they stay, and the caller's check fails too: the spread is negative and
    // neither value is 1.
    float low = 1e9f, high = -1e9f;
    for (int tenth = 0; tenth < 10 && t.Advance(0.1, 0.05); ++tenth) {
        low = std::min(low, BindScale(t));
        high = std::max(high, BindScale(t));
    }
    return {low, high};
}

// The count runs over the server's whole request record, so a caller compares two readings instead
// of expecting a fixed number.
int WechatWithdrawals(Tour& t) {
    return t.credit()->server().requests().Count(Morvik::CreditHttpApiPath::REQUEST_WX_WITHDRAW);
}

// The steps must stay in this order: the second taps in the panel the first left open, the third
// needs the binding made by the second, and the last reopens the panel closed before it.
std::vector<TourStep> BindSteps() {
    return {
        {"a guest's withdrawal panel: the bind button pulses for attention",
         [](Tour& t) {
             if (!TapButton(t, "MainPanel/Root/Top/BtnWithdraw") || !t.WaitOpen("WithdrawPanel")) return false;
             engine::Animator* pulse = BindAnimation(t);
             if (!pulse || !pulse->enabled() || !pulse->is_playing())
                 return t.Fail("the bind button does not draw attention while no WeChat is bound");
             const auto [low, high] = ScaleOverASecond(t);
             // An animator can be playing and still move nothing, so the scale itself has to vary:
             // 1 to 1.05 passes, a constant 1 does not.
             return high - low > 0.03f || t.Fail("the bind button does not move");
         }},
        {"the first 立即提现 only starts the WeChat login, which binds the account; nothing is paid",
         [](Tour& t) {
             // Held by reference, so the wait below sees the id that the login writes later.
             Morvik::CreditLocalData& account = Morvik::CreditLocalInfoMgr::S()->localData();
             if (!account.wechatId.empty()) return t.Fail("the guest is bound already");
             const int before = WechatWithdrawals(t);
             // The count is compared only after the binding, with no web request pending and one
             // more second played, so a withdrawal sent late by the login's answer is caught as
             // well.
             return t.Tap("WithdrawPanel/Window/BtnWithdraw") &&
                    t.WaitUntil("the WeChat binding",
                                [&] { return !account.wechatId.empty() && engine::WebClient::get().pending() == 0; }) &&
                    t.Advance(1, 0.1) &&
                    (WechatWithdrawals(t) == before || t.Fail("the first tap also sent a withdrawal"));
         }},
        {"bound, the bind button stays and rests",
         [](Tour& t) {
             engine::GameObject* bind = Node(t, "WithdrawPanel/Window/Balance/BtnBind");
             if (!bind || !bind->active_in_hierarchy()) return t.Fail("the bind button went");
             engine::Animator* pulse = BindAnimation(t);
             if (pulse && pulse->enabled() && pulse->is_playing())
                 return t.Fail("the bind button still pulses after the binding");
             const auto [low, high] = ScaleOverASecond(t);
             // The comparison is exact on purpose of the check: a pulse stopped halfway, say at
             // 1.02, fails although nothing moves any more.
             return (low == 1 && high == 1) || t.Fail("the bind button is left at scale " + std::to_string(low));
         }},
        {"close the withdrawal panel",
         [](Tour& t) { return t.Tap("WithdrawPanel/Window/BtnClose") && t.WaitClosed("WithdrawPanel"); }},
        {"the panel opened again keeps the button at rest",
         [](Tour& t) {
             if (!TapButton(t, "MainPanel/Root/Top/BtnWithdraw") || !t.WaitOpen("WithdrawPanel")) return false;
             const auto [low, high] = ScaleOverASecond(t);
             return (low == 1 && high == 1) || t.Fail("the bind button pulses again");
         }},
    };
}

TEST(WithdrawBindTourTest, TheBindButtonDrawsAttentionUntilTheAccountIsBound) {
    PlayFirstDayWith("withdraw_bind", {}, BindSteps());
}

}  // namespace
