/*
 * Runs one floater at a time through a cycle: FlowCtrl::Update waits, draws a kind, has a factory
 * build its behaviour, then moves the view on each update until CheckMoveEnd reports the top. The
 * behaviour object holds the path and the tap action, while FlowGo holds the picture, whose frames
 * run on their own timer. A tap moves the view to the top and leaves the ending of the cycle to
 * Update. The same view serves floater after floater.
 */
#include "game/ui/rewards/FlowReward.h"

#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/Timer.h"
#include "game/core/ports/ServerCoinSubmits.h"

namespace Tallowin::Game {

namespace {
constexpr float kFrameSeconds = 0.2f;
constexpr float kTopY = 900;
}  // namespace

// Copies just the references and asset paths. Loaded sprites, frame index and timer id start
// fresh, so destroying the copy does not cancel the original's timer.
FlowGo::FlowGo(const FlowGo& other)
    : engine::Component(other),
      btnBg(other.btnBg),
      imgBg(other.imgBg),
      spriteCash(other.spriteCash),
      spriteCoin(other.spriteCoin) {}

void FlowGo::Awake() {
    for (const std::string& path : spriteCash) m_CashSprites.push_back(engine::load_ui_sprite(path));
    for (const std::string& path : spriteCoin) m_CoinSprites.push_back(engine::load_ui_sprite(path));
}

void FlowGo::OnDestroy() {
    // The frame loop calls back into this view; it must not outlive it.
    if (m_TimerID > 0)
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_TimerID);
    m_TimerID = 0;
}

void FlowGo::ShowSprites(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    m_ShowSprites = sprites;
    m_Index = 0;
    ShowFrame();
    Morvik::Timer* timer = Morvik::Timer::S();
    if (!timer) return;
    // Without this cancel the previous loop would go on calling ChangeSprite too, and the frames
    // would advance twice per 0.2 s.
    if (m_TimerID > 0) timer->Cancel(m_TimerID);
    m_TimerID = timer->Post2Scale([this](int) { ChangeSprite(); }, kFrameSeconds, -1);
}

// Wraps at the end: three frames run 0, 1, 2, 0. The empty check also keeps the modulo from
// dividing by zero.
void FlowGo::ChangeSprite() {
    if (m_ShowSprites.empty()) return;
    m_Index = (m_Index + 1) % static_cast<int>(m_ShowSprites.size());
    ShowFrame();
}

void FlowGo::ShowFrame() {
    engine::Image* image = imgBg.get();
    if (!image || m_ShowSprites.empty()) return;
    image->set_sprite(m_ShowSprites[static_cast<std::size_t>(m_Index)]);
    image->set_native_size();
}

engine::FieldTable FlowGo::Fields() {
    return {engine::field("btnBg", &FlowGo::btnBg), engine::field("imgBg", &FlowGo::imgBg),
            engine::field("spriteCash", &FlowGo::spriteCash), engine::field("spriteCoin", &FlowGo::spriteCoin)};
}

void FlowReward::Show(FlowGo& flow) { m_Transform = &flow.transform(); }

// Turns the step by the view's rotation before adding it to the world position: at 90 degrees,
// (-0.2, 0.4) becomes (-0.4, -0.2) per second. Scaling by delta_time keeps the speed independent
// of the frame rate.
void FlowReward::Translate(engine::Transform& trs, float dx, float dy) {
    const float dt = engine::Runtime::get().clock().delta_time();
    const float radians = trs.rotation() * 3.14159265f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    trs.set_position(trs.position() + engine::Vec3{(dx * c - dy * s) * dt, (dx * s + dy * c) * dt, 0});
}

void FlowReward_Cash::Show(FlowGo& flow) {
    FlowReward::Show(flow);
    flow.ShowSprites(flow.cashSprites());
    transform()->set_local_position({400, -900, 0});
}

void FlowReward_Cash::Move(engine::Transform& trs) { Translate(trs, -0.2f, 0.4f); }

bool FlowReward_Cash::CheckMoveEnd(engine::Transform& trs) { return trs.local_position().y >= kTopY; }

void FlowReward_Cash::Leave() {
    if (transform()) transform()->set_local_position({-400, kTopY, 0});
}

// Leave puts the view at the top edge, where the next FlowCtrl::Update ends the cycle and destroys
// this object. The video callback may run later than that, so it captures nothing and looks up the
// coin steps when it runs.
void FlowReward_Cash::OnClick() {
    Leave();
    Morvik::CustomExtensions::PlayAd("xianhe", Morvik::Run<bool>([](bool) {
                                         if (std::shared_ptr<IServerCoinSubmits> steps = ServerCoinSubmitsSlot::Get())
                                             steps->FlowCashSubmit();
                                         else
                                             Morvik::Log::w("FlowReward: no server-coin steps, the cash pays nothing");
                                     }),
                                     nullptr, "Reward0", "MainReward");
}

void FlowReward_Coin::Show(FlowGo& flow) {
    FlowReward::Show(flow);
    flow.ShowSprites(flow.coinSprites());
    transform()->set_local_position({0, -900, 0});
}

void FlowReward_Coin::Move(engine::Transform& trs) { Translate(trs, 0, 0.4f); }

bool FlowReward_Coin::CheckMoveEnd(engine::Transform& trs) { return trs.local_position().y >= kTopY; }

void FlowReward_Coin::Leave() {
    if (transform()) transform()->set_local_position({0, kTopY, 0});
}

void FlowCtrl::Update() {
    FlowGo* view = m_FlowGO.get();
    if (!view) return;
    if (!m_Showing) {
        m_Timer += engine::Runtime::get().clock().delta_time();
        if (m_Timer < SHOWTIME) return;
        m_Timer = 0;
        // The draw is a whole number: 0 to 49 gives cash, 50 to 99 gives coin.
        if (Morvik::RandomHelper::Range(0, 100) > 49) {
            FlowFactory_Coin factory;
            ShowFlow(factory);
        } else {
            FlowFactory_Cash factory;
            ShowFlow(factory);
        }
        return;
    }
    if (!m_FlowReward) return;
    m_FlowReward->Move(view->transform());
    if (m_FlowReward->CheckMoveEnd(view->transform())) {
        m_Showing = false;
        m_FlowReward->Leave();
        m_FlowReward.reset();
    }
}

void FlowCtrl::ShowFlow(FlowFactory& factory) {
    FlowGo* view = m_FlowGO.get();
    std::unique_ptr<FlowReward> reward = factory.CreateFlow();
    if (!view || !reward) return;
    m_Showing = true;
    m_FlowReward = std::move(reward);
    m_FlowReward->Show(*view);
    if (engine::Button* button = view->btnBg.get()) {
        // The button outlives each floater; without clearing it, a tap on the second floater would
        // call OnClickFlow twice.
        button->on_click().remove_all_listeners();
        button->on_click().add_listener([this] { OnClickFlow(); }, this);
    }
}

void FlowCtrl::OnDestroy() {
    if (FlowGo* view = m_FlowGO.get())
        if (engine::Button* button = view->btnBg.get()) button->on_click().remove_listeners(this);
}

// The listener stays on the button between floaters, when m_FlowReward is null and a tap does
// nothing.
void FlowCtrl::OnClickFlow() {
    if (m_FlowReward) m_FlowReward->OnClick();
}

engine::FieldTable FlowCtrl::Fields() { return {engine::field("m_FlowGO", &FlowCtrl::m_FlowGO)}; }

}  // namespace Tallowin::Game
