#pragma once
// The floating reward over the farm: after every 60 s of game time without
// one, a cash or a coin floater (even odds) rises from the bottom of the
// screen to the top. Tapping the cash floater sends it away and plays a
// rewarded video that pays a cash step; tapping the coin floater only sends
// it away. FlowCtrl runs the cycle; FlowGo is the floater's view; the
// factories make the behaviour of each kind.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace engine {
class Transform;
}

namespace Tallowin::Game {

class FlowGo : public engine::Component {
public:
    FlowGo() = default;
    FlowGo(const FlowGo& other);

    engine::Ref<engine::Button> btnBg;
    engine::Ref<engine::Image> imgBg;
    // Frame sprites by asset path, loaded when the view wakes.
    std::vector<std::string> spriteCash;
    std::vector<std::string> spriteCoin;

    const std::vector<std::shared_ptr<engine::Sprite>>& cashSprites() const { return m_CashSprites; }
    const std::vector<std::shared_ptr<engine::Sprite>>& coinSprites() const { return m_CoinSprites; }

    // Shows frame 0 and advances one frame every 0.2 s of game time, replacing the last loop.
    void ShowSprites(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
    void ChangeSprite();
    int index() const { return m_Index; }
    int timerID() const { return m_TimerID; }

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowFrame();

    std::vector<std::shared_ptr<engine::Sprite>> m_CashSprites, m_CoinSprites;
    std::vector<std::shared_ptr<engine::Sprite>> m_ShowSprites;
    int m_Index = 0;
    int m_TimerID = 0;  // 0 names no timer
};

class FlowReward {
public:
    virtual ~FlowReward() = default;

    engine::Transform* transform() const { return m_Transform; }
    void set_transform(engine::Transform* transform) { m_Transform = transform; }

    virtual void Show(FlowGo& flow);
    virtual void OnClick() { Leave(); }
    virtual void Leave() {}
    virtual bool CheckMoveEnd(engine::Transform& /*trs*/) { return false; }
    virtual void Move(engine::Transform& /*trs*/) {}

protected:
    // Moves by a distance per second along the view's own axes, in world units.
    static void Translate(engine::Transform& trs, float dx, float dy);

private:
    engine::Transform* m_Transform = nullptr;
};

class FlowReward_Cash : public FlowReward {
public:
    void Show(FlowGo& flow) override;
    void OnClick() override;
    void Leave() override;
    bool CheckMoveEnd(engine::Transform& trs) override;
    void Move(engine::Transform& trs) override;
};

class FlowReward_Coin : public FlowReward {
public:
    void Show(FlowGo& flow) override;
    void Leave() override;
    bool CheckMoveEnd(engine::Transform& trs) override;
    void Move(engine::Transform& trs) override;
};

class FlowFactory {
public:
    virtual ~FlowFactory() = default;
    virtual std::unique_ptr<FlowReward> CreateFlow() { return nullptr; }
};

class FlowFactory_Cash : public FlowFactory {
public:
    std::unique_ptr<FlowReward> CreateFlow() override { return std::make_unique<FlowReward_Cash>(); }
};

class FlowFactory_Coin : public FlowFactory {
public:
    std::unique_ptr<FlowReward> CreateFlow() override { return std::make_unique<FlowReward_Coin>(); }
};

class FlowCtrl : public engine::Component {
public:
    FlowCtrl() = default;
    FlowCtrl(const FlowCtrl& other) : engine::Component(other), m_FlowGO(other.m_FlowGO) {}

    static constexpr float SHOWTIME = 60;

    engine::Ref<FlowGo> m_FlowGO;

    void ShowFlow(FlowFactory& factory);
    bool showing() const { return m_Showing; }
    float timer() const { return m_Timer; }
    FlowReward* flowReward() const { return m_FlowReward.get(); }

    static engine::FieldTable Fields();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnClickFlow();

    float m_Timer = 0;
    bool m_Showing = false;
    std::unique_ptr<FlowReward> m_FlowReward;
};

}  // namespace Tallowin::Game
