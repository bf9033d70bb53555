#pragma once
// A runtime with the cash-reward stand-in in its slot (answering at once,
// or from its own thread), the scene table's rows of the test, a fresh
// manager and the SDK configuration switched on.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/cash_reward/DesktopCashRewardSdk.h"
#include "framework/cash_reward/ActivityMgr.h"
#include "framework/cash_reward/OXScenePanels.h"
#include "framework/cash_reward/RichOXMgr.h"
#include "framework/cash_reward/ports/OxSceneRows.h"
#include "framework/core/ports/SlotFills.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "tests/support/TestSupport.h"

namespace testing_support {

class FixedSceneRows final : public Morvik::IOxSceneRows {
public:
    std::vector<Morvik::OxSceneRow> Rows() override { return rows; }
    std::vector<Morvik::OxSceneRow> rows;
};

class CashRewardTest : public RuntimeTest {
protected:
    using Answering = bridges::DesktopCashRewardSdk::Answering;

    explicit CashRewardTest(Answering answering = Answering::Synchronous) : m_Answering(answering) {
        Morvik::ThreadMgr::S()->Init();
        Morvik::SDKConfig::Reset();
        Morvik::RichOXConfig& ox = Morvik::SDKConfig::S()->richOXConfig;
        ox.isEnable = true;
        ox.strategyId = 11;
        ox.roxH5Config.enable = true;
        ox.roxShareConfig.enable = true;
        ox.roxSectConfig.enable = true;
        ox.roxChatConfig.enable = true;
        Morvik::SDKConfig::S()->adsConfig.taurusXAdsConfig.appIDAndroid = "ox-app-7";
        m_Fills.Fill<Morvik::IOxSceneRows>(m_Rows);
        Restart();
    }
    ~CashRewardTest() override {
        if (m_Sdk) m_Sdk->Flush();
        m_Fills.Undo();
        Morvik::CashRewardSdkSlot::Uninstall(m_Sdk.get());
        Morvik::RichOXSaveDataHandler::Unload();
        Morvik::RichOXMgr::ResetInstance();
        Morvik::ActivityMgr::ResetInstance();
        Morvik::SDKConfig::Reset();
    }

    // A new stand-in on the same state file and a new manager, as a new run has.
    void Restart() {
        if (m_Sdk) {
            m_Sdk->Flush();
            Morvik::CashRewardSdkSlot::Uninstall(m_Sdk.get());
        }
        bridges::DesktopCashRewardSdk::Options options;
        options.stateFile = StateFile();
        options.answering = m_Answering;
        m_Sdk = std::make_shared<bridges::DesktopCashRewardSdk>(options);
        Morvik::CashRewardSdkSlot::Install(m_Sdk);
        Morvik::RichOXMgr::ResetInstance();
        Morvik::ActivityMgr::ResetInstance();
    }
    std::filesystem::path StateFile() const { return data_dir() / bridges::DesktopCashRewardSdk::kStateFileName; }
    Morvik::RichOXMgr* Ox() { return Morvik::RichOXMgr::S(); }
    // Hands every answer over and lets the main thread deliver them.
    void Deliver(int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            m_Sdk->Flush();
            step();
        }
    }
    // Started, logged in as userId, strategy and assets known.
    void StartAs(const std::string& userId) {
        Ox()->Init();
        Ox()->SetUserId(userId);
        Deliver(4);
        ASSERT_TRUE(Ox()->ready());
    }
    int Requests(const std::string& operation) const {
        int n = 0;
        for (const std::string& r : m_Sdk->requests()) n += r == operation ? 1 : 0;
        return n;
    }

    Answering m_Answering;
    std::shared_ptr<bridges::DesktopCashRewardSdk> m_Sdk;
    std::shared_ptr<FixedSceneRows> m_Rows = std::make_shared<FixedSceneRows>();
    Morvik::SlotFills m_Fills;
};

}  // namespace testing_support
