#pragma once
// The cash-reward SDK as the game starts it: its scene table for the
// manager's H5 start-up, and its developer panel after the credit login.
#include <vector>

#include "framework/cash_reward/ports/OxSceneRows.h"
#include "framework/core/events/EventSystem.h"

namespace Tallowin::Game {

// The rows of the "ox_scene" table.
class OxSceneTableRows final : public Morvik::IOxSceneRows {
public:
    std::vector<Morvik::OxSceneRow> Rows() override;
};

// Outside release mode the SDK's developer panel opens once, at the first
// credit user answer after the SDK started.
class CashRewardLogin {
public:
    void Start();
    void Stop();

private:
    void OnCreditUserInfoFetched(int key, const Morvik::EventParams& args);
    bool m_DemoShown = false;
};

}  // namespace Tallowin::Game
