// Purchases through the purchase plug-in's desktop stand-in: the success,
// cancel and failure flows, the product list and its retry.
#include <any>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "bridges/purchase/DesktopIapPlugin.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/services/ports/IPurchaseAnalytics.h"
#include "framework/services/purchase/PurchaseHandler.h"
#include "framework/services/purchase/PurchaseMgr.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Morvik;
using engine::LogKind;
using Outcome = bridges::DesktopIapPlugin::Outcome;

// One analytics call flattened into a common shape, so a test can compare a whole flow by order
// and by field. Fields that an event doesn't carry keep their empty or zero defaults.
struct Report {
    std::string what;
    std::string itemId, orderId, usdPrice, desc;
    double coin = 0;
    std::thread::id thread;
};

Report Make(std::string what, std::string itemId = {}, std::string orderId = {}, std::string usdPrice = {},
            std::string desc = {}) {
    Report r;
    r.what = std::move(what);
    r.itemId = std::move(itemId);
    r.orderId = std::move(orderId);
    r.usdPrice = std::move(usdPrice);
    r.desc = std::move(desc);
    return r;
}

class RecordingPurchaseAnalytics final : public IPurchaseAnalytics {
public:
    // Takes the row's item count as the coin value and leaves the price empty, since the call is
    // handed just the table row.
    void Pay(const TDPurchase& data) override {
        Report r = Make("pay", data.id());
        r.coin = data.itemNum();
        Add(r);
    }
    void CorvaneEvt_PurchaseRequest(const std::string& i, const std::string& o, const std::string& u) override {
        Add(Make("w_purchase_request", i, o, u));
    }
    void CorvaneEvt_PurchaseSuccess(const std::string& i, const std::string& o, const std::string& u) override {
        Add(Make("w_purchase_success", i, o, u));
    }
    void CorvaneEvt_PurchaseCancel(const std::string& i, const std::string& o, const std::string& u) override {
        Add(Make("w_purchase_cancel", i, o, u));
    }
    void CorvaneEvt_PurchaseFailed(const std::string& i, const std::string& o, const std::string& u,
                                   const std::string& d) override {
        Add(Make("w_purchase_failed", i, o, u, d));
    }
    // Stamps the calling thread at the moment of the report. This is how the success test proves
    // that answers coming from the plug-in's thread were moved to the main thread first.
    void Add(Report r) {
        r.thread = std::this_thread::get_id();
        reports.push_back(std::move(r));
    }
    std::vector<Report> reports;
};

class RecordingHub final : public IAnalyticsHub {
public:
    void CustomEvent(const std::string& id, const AnalyticsValue& label) override {
        events.emplace_back(id, AnalyticsValueText(label));
    }
    // The parameters are dropped and an empty label stored, so a test can check that such an event
    // was sent but not what it carried.
    void CustomEvent(const std::string& id, const AnalyticsParams&) override { events.emplace_back(id, ""); }
    void CorvaneEvt_ADReward(const std::string&) override {}
    void CustomEventDaily(const std::string& id, const std::string& label) override { events.emplace_back(id, label); }
    std::vector<std::pair<std::string, std::string>> events;
};

// Records the key of each event heard and the purchase row from the latest one that had
// parameters. The any_cast needs exactly a shared_ptr<TDPurchase> in the first parameter; another
// type makes it throw.
struct EventListener {
    void OnEvent(int key, const EventParams& params) {
        keys.push_back(key);
        if (!params.empty()) row = std::any_cast<std::shared_ptr<TDPurchase>>(params[0]);
    }
    std::vector<int> keys;
    std::shared_ptr<TDPurchase> row;
};

// Tab-separated table text: a row of labels, a row of column types, a row of field names, then the
// data. Empty cells still need their tabs, or later columns shift. The gems_s row gives an item
// count of 10, which the success test expects back as the coin value.
const char* kTable =
    "编号\t物品\t消耗\t价格\t数量\tiOS\t安卓\t服务\t状态\t图标\n"
    "string\tint\tbool\tint\tint\tstring\tstring\tstring\tint\tstring\n"
    "Id\tItemID\tIsConsume\tPrice\tItemNum\tIOSKey\tAndroidKey\tServiceKey\tPurchaseState\tItemIcon\n"
    "gems_s\t7\ttrue\t199\t10\t\tand.gems.s\t\t0\t\n"
    "gems_l\t8\ttrue\t999\t60\t\tand.gems.l\t\t0\t\n";

// All products share one description, which the failure test later finds in the failure report.
// The receipt stays empty unless given.
IapProduct Product(std::string name, float value, std::string price, std::string receipt = {}) {
    IapProduct p;
    p.name = std::move(name);
    p.priceValue = value;
    p.price = std::move(price);
    p.receipt = std::move(receipt);
    p.description = "store said no";
    return p;
}

// Loads the table and fills the three slots before a test first asks for the purchase manager, so
// the manager finds its plug-in, analytics and rows in place. The destructor undoes this, because
// slots, table and event system outlive a single test.
class PurchaseTest : public testing_support::RuntimeTest {
protected:
    PurchaseTest() {
        std::string text = kTable;
        TableBytes data(text.begin(), text.end());
        (void)TDPurchaseTable::Parse(&data);
        IapPluginSlot::Install(m_Plugin);
        PurchaseAnalyticsSlot::Install(m_Analytics);
        AnalyticsHub::Install(m_Hub);
        ThreadMgr::S()->Init();
        m_Plugin->SetProducts({Product("gems_s", 1.99f, "¥1.99", "receipt-4711"), Product("gems_l", 9.99f, "¥9.99")});
        // The handler holds a plain pointer to m_Listener, so it must be unregistered before the
        // fixture's members are destroyed. The destructor builds a second OnEvent from the same
        // object and method to do that.
        EventSystem::S()->Register(PurchaseMgr::kOnPurchaseSuccess, OnEvent(&m_Listener, &EventListener::OnEvent));
    }
    ~PurchaseTest() override {
        EventSystem::S()->UnRegister(PurchaseMgr::kOnPurchaseSuccess, OnEvent(&m_Listener, &EventListener::OnEvent));
        IapPluginSlot::Uninstall(m_Plugin.get());
        PurchaseAnalyticsSlot::Uninstall(m_Analytics.get());
        AnalyticsHub::Uninstall(m_Hub.get());
        TDPurchaseTable::Clear();
    }
    // Lets the plug-in answer, then runs the main-thread queue.
    void Settle() {
        // The order matters: a step taken before the flush could find the queue still empty, and
        // the answer would wait for a later step.
        m_Plugin->Flush();
        step(2);
    }
    // Reduces the reports to their names in arrival order, for comparing a flow in one assertion.
    std::vector<std::string> Reported() const {
        std::vector<std::string> out;
        for (const Report& r : m_Analytics->reports) out.push_back(r.what);
        return out;
    }

    std::shared_ptr<bridges::DesktopIapPlugin> m_Plugin = std::make_shared<bridges::DesktopIapPlugin>();
    std::shared_ptr<RecordingPurchaseAnalytics> m_Analytics = std::make_shared<RecordingPurchaseAnalytics>();
    std::shared_ptr<RecordingHub> m_Hub = std::make_shared<RecordingHub>();
    EventListener m_Listener;
};

TEST_F(PurchaseTest, SuccessReportsThePaymentTheEventAndTheUserTagOnTheMainThread) {
    PurchaseMgr* mgr = PurchaseMgr::S();
    mgr->Init();
    m_Plugin->SetOutcome("gems_s", Outcome::Success);
    mgr->DoPurchase(TDPurchaseTable::GetData("gems_s").get());
    Settle();

    EXPECT_EQ(m_Plugin->Purchases(), std::vector<std::string>{"gems_s"});
    // The request is reported before the store answers; the payment and the success follow from
    // the answer.
    ASSERT_EQ(Reported(), (std::vector<std::string>{"w_purchase_request", "pay", "w_purchase_success"}));
    const auto& r = m_Analytics->reports;
    EXPECT_EQ(r[0].itemId, "gems_s");
    // At request time there is no receipt yet, so the order is empty and the price is "0". The
    // success report carries the receipt as its order and the product's 1.99 as its price.
    EXPECT_EQ(r[0].orderId, "");
    EXPECT_EQ(r[0].usdPrice, "0");
    EXPECT_EQ(r[1].itemId, "gems_s");  // the hub turns the row into cash and coin
    EXPECT_EQ(r[1].coin, 10.0);
    EXPECT_EQ(r[2].orderId, "receipt-4711");
    EXPECT_EQ(r[2].usdPrice, "1.99");
    for (const Report& report : r) EXPECT_EQ(report.thread, std::this_thread::get_id());
    EXPECT_TRUE(m_Plugin->RanOnOwnThread());

    // The key is written as a number here, so changing the constant's value fails this test even
    // though the listener registers through the constant.
    EXPECT_EQ(m_Listener.keys, std::vector<int>{2000013});
    ASSERT_TRUE(m_Listener.row);
    EXPECT_EQ(m_Listener.row->id(), "gems_s");
    EXPECT_EQ(engine::Preferences::get_int("PurchaseUserTag", 0), 1);
    // The receipt goes to analytics but must not appear in the log.
    EXPECT_EQ(m_log.count("receipt-4711"), 0);
}

TEST_F(PurchaseTest, CancelAndFailureAreReportedWithoutTheServiceEvent) {
    PurchaseMgr* mgr = PurchaseMgr::S();
    mgr->Init();
    m_Plugin->SetOutcome("gems_s", Outcome::Cancel);
    // "declined" is the plug-in's failure text, yet the report's description is expected to be the
    // product's own "store said no".
    m_Plugin->SetOutcome("gems_l", Outcome::Fail, "declined");
    // One pass of the main-thread queue runs its tasks newest first: settle each answer.
    mgr->DoPurchase(TDPurchaseTable::GetData("gems_s").get());
    Settle();
    mgr->DoPurchase(TDPurchaseTable::GetData("gems_l").get());
    Settle();

    ASSERT_EQ(Reported(), (std::vector<std::string>{"w_purchase_request", "w_purchase_cancel", "w_purchase_request",
                                                    "w_purchase_failed"}));
    // Entries 0 and 2 are the requests; 1 and 3 are the answers checked here.
    const auto& r = m_Analytics->reports;
    EXPECT_EQ(r[1].itemId, "gems_s");
    EXPECT_EQ(r[1].usdPrice, "1.99");
    EXPECT_EQ(r[3].itemId, "gems_l");
    EXPECT_EQ(r[3].usdPrice, "9.99");
    EXPECT_EQ(r[3].desc, "store said no");
    EXPECT_TRUE(m_Listener.keys.empty());
    // The user tag marks a successful purchase, so neither a cancel nor a failure may create it.
    EXPECT_FALSE(engine::Preferences::has_key("PurchaseUserTag"));

    // A product the table does not know reports nothing.
    m_Analytics->reports.clear();
    m_Plugin->SetProducts({Product("ghost", 1, "1")});
    m_Plugin->SetOutcome("ghost", Outcome::Success);
    // Asks the plug-in directly, passing by DoPurchase, so no request report is made. The success
    // then names an id without a table row, which ends in one logged error.
    m_Plugin->Purchase("ghost");
    Settle();
    EXPECT_TRUE(m_Analytics->reports.empty());
    EXPECT_EQ(m_log.count(LogKind::Error, "Invalid Config Key"), 1);
}

TEST_F(PurchaseTest, AFailedProductListIsAskedForAgainEveryTenSecondsUntilItArrives) {
    PurchaseMgr* mgr = PurchaseMgr::S();
    mgr->Init();
    // Two queued failures make the first two requests fail and the third succeed, so the full run
    // takes three requests.
    m_Plugin->FailNextProductRequests({"offline", "still offline"});
    // The list leaves out gems_l and adds a product the table lacks. After it arrives, gems_l
    // keeps an empty local price and the extra product costs one warning, without stopping the
    // manager from becoming ready.
    m_Plugin->SetProducts({Product("gems_s", 1.99f, "¥1.99"), Product("unknown", 5, "¥5")});
    mgr->InitPurchaseInfo();
    Settle();
    EXPECT_EQ(m_Plugin->ProductRequestCount(), 1);
    EXPECT_FALSE(mgr->isPurchaseReady());
    ASSERT_EQ(m_Hub->events.size(), 1u);
    EXPECT_EQ(m_Hub->events[0], (std::pair<std::string, std::string>{"ProductRequestFailed", "offline"}));

    // 9.8 s stays short of the ten-second delay; another 0.4 s makes 10.2 s and sends the second
    // request.
    advance(9.8);
    EXPECT_EQ(m_Plugin->ProductRequestCount(), 1);
    advance(0.4);
    EXPECT_EQ(m_Plugin->ProductRequestCount(), 2);
    Settle();
    EXPECT_EQ(m_Hub->events.size(), 2u);
    // The second failure has to be settled before this wait, since it is what starts the next
    // delay.
    advance(10.2);
    Settle();
    EXPECT_EQ(m_Plugin->ProductRequestCount(), 3);
    EXPECT_TRUE(mgr->isPurchaseReady());
    EXPECT_EQ(TDPurchaseTable::GetData("gems_s")->localPriceString(), "¥1.99");
    EXPECT_EQ(TDPurchaseTable::GetData("gems_l")->localPriceString(), "");
    EXPECT_EQ(m_log.count(LogKind::Warning, "Purchase Table Config InValid."), 1);

    // A list that arrives stops the retries.
    advance(30);
    // Thirty seconds would leave room for more retries if the timer were still running.
    EXPECT_EQ(m_Plugin->ProductRequestCount(), 3);
}

TEST_F(PurchaseTest, InitAttachesOnceAndWaitsForThePlugin) {
    IapPluginSlot::Uninstall(m_Plugin.get());
    PurchaseMgr* mgr = PurchaseMgr::S();
    EXPECT_FALSE(mgr->IsSupportPurchase());
    mgr->Init();
    mgr->DoPurchase(TDPurchaseTable::GetData("gems_s").get());
    EXPECT_EQ(m_log.count(LogKind::Warning, "Not Find Valid IAP."), 2);
    // A failed Init must leave inited false, so that a later Init can still attach once a plug-in
    // is installed.
    EXPECT_FALSE(mgr->inited());

    IapPluginSlot::Install(m_Plugin);
    mgr->Init();
    mgr->Init();
    EXPECT_TRUE(mgr->inited());
    EXPECT_TRUE(mgr->IsSupportPurchase());
    // Init is called twice with the plug-in present. A second listener would deliver each store
    // answer twice, and a purchase would be reported twice.
    EXPECT_EQ(m_Plugin->ListenerCount(), 1);

    // A null row is logged and dropped before the request report and before the plug-in is asked.
    mgr->DoPurchase(nullptr);
    EXPECT_EQ(m_log.count(LogKind::Info, "purchase data null"), 1);
    EXPECT_TRUE(m_Analytics->reports.empty());
    EXPECT_TRUE(m_Plugin->Purchases().empty());
}

// Stands for a faulty event handler, to show that its exception doesn't travel back into the
// purchase manager.
struct ThrowingListener {
    void OnEvent(int, const EventParams&) { throw std::runtime_error("listener broke"); }
};

TEST_F(PurchaseTest, AStartReportSetsReadyEvenWhenAListenerThrows) {
    ThrowingListener listener;
    OnEvent handler(&listener, &ThrowingListener::OnEvent);
    EventSystem::S()->Register(PurchaseMgr::kOnPurchaseInitSuccess, handler);
    // Called directly, without Init or the plug-in, to isolate the notification. The exception
    // ends as one error in the log and the ready flag is set all the same.
    PurchaseMgr::S()->OnInitPurchaseResult("started");
    EventSystem::S()->UnRegister(PurchaseMgr::kOnPurchaseInitSuccess, handler);
    EXPECT_TRUE(PurchaseMgr::S()->isPurchaseReady());
    EXPECT_EQ(m_log.count(LogKind::Error, "listener broke"), 1);
}

TEST_F(PurchaseTest, AnswerAfterTheManagerIsGoneIsDropped) {
    PurchaseMgr::S()->Init();
    m_Plugin->SetOutcome("gems_s", Outcome::Cancel);
    engine::GameObject::destroy(PurchaseMgr::S()->game_object());
    step();
    // The purchase starts at the plug-in because the manager's object has been destroyed by now.
    // The answer must find no target, touch no analytics and log no error.
    m_Plugin->Purchase("gems_s");
    Settle();
    EXPECT_TRUE(m_Analytics->reports.empty());
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(PurchaseTest, SampleHandlerKeepsTheLastFourLines) {
    engine::GameObject* host = engine::GameObject::create("IAPDemo");
    auto* handler = host->add_component<PurchaseHandler>();
    step();
    handler->BindToPlugin();
    handler->InitProducts();
    Settle();
    // Three lines so far, which is still below the limit of four.
    EXPECT_EQ(handler->logBuffer(),
              "About to init products\nProduct: gems_s price: ¥1.99\nProduct: gems_l price: ¥9.99\n");
    handler->Purchase("gems_l");
    Settle();
    handler->Refresh();
    Settle();
    // The purchase adds two lines and the refresh three, eight in total with the first three; the
    // last four remain. No outcome was set for gems_l, so the plug-in answers with its "no store"
    // failure.
    EXPECT_EQ(handler->logBuffer(),
              "Purchase failed: gems_l no store\nAbout to refresh\nProduct: gems_s price: ¥1.99\n"
              "Product: gems_l price: ¥9.99\n");
    // The line has left the buffer but is still in the log, so the limit applies to the buffer
    // alone.
    EXPECT_EQ(m_log.count(LogKind::Info, "About to purchase gems_l"), 1);
}

TEST_F(PurchaseTest, SampleHandlerShowsItsLinesInTheLabelATemplateNames) {
    // Registration is what makes the component findable by its name, as checked at the end of this
    // test.
    RegisterPurchaseComponents();
    engine::GameObject* host = engine::GameObject::create("IAPDemo");
    auto* label = host->add_component<engine::Text>();
    auto* handler = host->add_component<PurchaseHandler>();
    // The label is attached before the first step, so it is in place when the handler writes its
    // first line.
    handler->set_logText(label);
    step();
    handler->Restore();
    EXPECT_EQ(label->text(), "About to restore\n");
    EXPECT_NE(engine::ComponentRegistry::find("PurchaseHandler"), nullptr);

    // Without the plug-in it says so and asks nothing.
    IapPluginSlot::Uninstall(m_Plugin.get());
    auto* lonely = engine::GameObject::create("Lonely")->add_component<PurchaseHandler>();
    step();
    lonely->Purchase("gems_s");
    // The failed lookup is noted ahead of the purchase line, and the request stops in the handler
    // without reaching the plug-in.
    EXPECT_EQ(lonely->logBuffer(), "Failed to find IAP instance\nAbout to purchase gems_s\n");
    EXPECT_TRUE(m_Plugin->Purchases().empty());
}

}  // namespace
