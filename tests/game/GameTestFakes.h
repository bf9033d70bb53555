#pragma once
// Fakes the game's record and table tests share: an event probe, recording
// analytics, tips and toasts, and a runtime with the preferences in place.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/events/EventSystem.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/core/ports/AdDisplayService.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/resources/tables/TDTableMetaData.h"
#include "game/core/ports/ServerCoinSubmits.h"
#include "game/core/ports/TipsService.h"
#include "tests/support/TestSupport.h"

namespace game_test {

// Counts the sends of one event key and keeps their parameters.
class EventProbe {
public:
    template <typename K>
    explicit EventProbe(K key) : m_Key(static_cast<int>(key)) {
        Morvik::EventSystem::S()->Register(m_Key, Morvik::OnEvent(this, &EventProbe::On));
    }
    ~EventProbe() { Morvik::EventSystem::S()->UnRegister(m_Key, Morvik::OnEvent(this, &EventProbe::On)); }
    int count = 0;
    std::vector<Morvik::EventParams> params;
    int FirstInt(std::size_t send) const { return std::any_cast<int>(params.at(send).at(0)); }

private:
    void On(int, const Morvik::EventParams& args) {
        ++count;
        params.push_back(args);
    }
    int m_Key;
};

class RecordingHub final : public Morvik::IAnalyticsHub {
public:
    void CustomEventDaily(const std::string& eventId, const std::string& label) override {
        events.push_back({eventId, label});
    }
    struct Sent {
        std::string id, label;
    };
    void CustomEvent(const std::string& eventId, const Morvik::AnalyticsValue& label) override {
        events.push_back({eventId, Morvik::AnalyticsValueText(label)});
    }
    void CustomEvent(const std::string& eventId, const Morvik::AnalyticsParams&) override {
        events.push_back({eventId, ""});
    }
    void CorvaneEvt_ADReward(const std::string&) override {}
    int Count(const std::string& id, const std::string& label) const {
        int n = 0;
        for (const Sent& e : events) n += e.id == id && e.label == label ? 1 : 0;
        return n;
    }
    std::vector<Sent> events;
};

class RecordingTips final : public Tallowin::Game::ITipsService {
public:
    void ShowTipsMsg(const Morvik::EventParams& msg) override { shown.push_back(Kind(msg)); }
    bool ShowSingleTipsMsg(const Morvik::EventParams& msg) override {
        single.push_back(Kind(msg));
        return true;
    }
    void Recycle(Tallowin::Game::TipsType) override {}
    std::vector<Tallowin::Game::TipsType> shown, single;

private:
    static Tallowin::Game::TipsType Kind(const Morvik::EventParams& msg) {
        return std::any_cast<Tallowin::Game::TipsType>(msg.at(0));
    }
};

class RecordingToasts final : public Morvik::IToastService {
public:
    void ShowToast(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// The ad display as the game sees it: every show is kept open until the
// test closes it, watched to the end and rewarded unless told otherwise;
// native ad views are kept by id.
class HeldAdDisplay final : public Morvik::IAdDisplayService {
public:
    bool IsAdReady(const std::string& adInterface) override { return ready && adInterface == "Reward0"; }
    bool HasPlacement(const std::string& placementId) override { return placementId == "MainReward"; }
    bool IsTimeShowAble(const std::string&) override { return true; }
    bool IsPlacementAdReady(const std::string&, int) override { return ready; }
    void Show(Morvik::AdDisplayRequest request, const std::string& tag) override {
        shows.push_back({request.placementId, tag});
        open.push_back(std::move(request));
    }
    void PlayInter(const std::string& tag, const std::string&, const std::string& placementId) override {
        inters.push_back({placementId, tag});
    }
    std::string GetChannel() override { return "test"; }
    void BindMixView(std::uint64_t id, const std::string& placement) override { mixViews[id] = placement; }
    void ShowMixView(std::uint64_t id, int, int) override { shownMixViews[id] = true; }
    void HideMixView(std::uint64_t id) override { shownMixViews[id] = false; }
    // Closes the oldest open show; false when none is open.
    bool CloseNext(bool rewarded = true) {
        if (open.empty()) return false;
        Morvik::AdDisplayRequest request = std::move(open.front());
        open.erase(open.begin());
        if (request.onAdShowResult) request.onAdShowResult(true, rewarded, false, "", "tx");
        return true;
    }
    std::vector<std::string> Tags() const {
        std::vector<std::string> tags;
        for (const auto& show : shows) tags.push_back(show.second);
        return tags;
    }
    bool ready = true;
    std::vector<std::pair<std::string, std::string>> shows;   // (placement, tag)
    std::vector<std::pair<std::string, std::string>> inters;  // (placement, tag)
    std::vector<Morvik::AdDisplayRequest> open;
    std::map<std::uint64_t, std::string> mixViews;  // view id -> placement
    std::map<std::uint64_t, bool> shownMixViews;
};

inline Morvik::TableBytes Bytes(std::string_view text) { return Morvik::TableBytes(text.begin(), text.end()); }

// A runtime on the manual clock with preferences, analytics, tips and toasts recorded.
// The farm's cash red packets as the server-coin steps would take them:
// which payments were asked for, in order ("OtherHB", "FlowCash").
class CountingServerCoinSubmits final : public Tallowin::Game::IServerCoinSubmits {
public:
    void OtherHBSubmit() override { asked.push_back("OtherHB"); }
    void FlowCashSubmit() override { asked.push_back("FlowCash"); }
    std::vector<std::string> asked;
};

class GameRecordTest : public testing_support::RuntimeTest {
protected:
    GameRecordTest() {
        auto record = std::make_unique<Morvik::DataRecord_Default>();
        record->Init();
        Morvik::DataRecord::SetInstance(std::move(record));
        Morvik::AnalyticsHub::Install(hub);
        Tallowin::Game::GameTips::Install(tips);
        Morvik::ToastService::Install(toasts);
    }
    ~GameRecordTest() override {
        Morvik::ToastService::Uninstall(toasts.get());
        Tallowin::Game::GameTips::Uninstall(tips.get());
        Morvik::AnalyticsHub::Uninstall(hub.get());
    }
    void SetUtcSeconds(std::int64_t seconds) { clock().set_utc_now_ms(seconds * 1000); }

    std::shared_ptr<RecordingHub> hub = std::make_shared<RecordingHub>();
    std::shared_ptr<RecordingTips> tips = std::make_shared<RecordingTips>();
    std::shared_ptr<RecordingToasts> toasts = std::make_shared<RecordingToasts>();
};

}  // namespace game_test
