// The UI registry: names in and out of asset-bundle mode, paths, short
// names and cache allowances.
#include "framework/ui/panels/UIDataTable.h"
#include "tests/support/TestSupport.h"

namespace {

using Morvik::PageData;
using Morvik::PanelData;
using Morvik::UIDataTable;

// The bundle mode and the path prefix are static, so a value set by one test would still hold in
// the next; TearDown puts both back. Registered ids are not removed here, and the tests keep apart
// by using ids of their own.
class UIDataTableTest : public ::testing::Test {
protected:
    void TearDown() override {
        UIDataTable::SetABMode(false);
        PanelData::PREFIX_PATH.clear();
    }
    testing_support::LogCapture m_log;
};

TEST_F(UIDataTableTest, NamesAndPathsByMode) {
    PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
    UIDataTable::SetABMode(true);
    // The mode in force at registration decides the stored name. This record is added in bundle
    // mode and keeps the bare "MsgBoxPanel" after the mode is switched off, while 700002 keeps its
    // folder.
    UIDataTable::AddPanelData(700001, std::nullopt, "Common/MsgBoxPanel", true, 1);
    UIDataTable::SetABMode(false);
    UIDataTable::AddPanelData(700002, std::nullopt, "ClockPanel/ClockPanel", true, 0);

    struct Case {
        int id;
        const char* name;
        const char* shortName;
        const char* fullPath;
    };
    const Case cases[] = {
        {700001, "MsgBoxPanel", "MsgBoxPanel", "MsgBoxPanel"},
        {700002, "ClockPanel/ClockPanel", "ClockPanel", "Resources/UI/Panels/ClockPanel/ClockPanel"},
    };
    for (const Case& c : cases) {
        const Morvik::UIData* data = UIDataTable::Get(c.id);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->name(), c.name);
        EXPECT_EQ(data->shortName(), c.shortName);
        EXPECT_EQ(data->fullPath(), c.fullPath);
        EXPECT_EQ(UIDataTable::PanelName2UIID(c.shortName), c.id);
        EXPECT_EQ(UIDataTable::Get(c.shortName), data);
    }
    // The full path is worked out when asked for, not stored at registration, so changing the
    // prefix changes the answer of a record that already exists.
    PanelData::PREFIX_PATH.clear();
    EXPECT_EQ(UIDataTable::Get(700002)->fullPath(), "");
}

TEST_F(UIDataTableTest, FirstRegistrationOfAnIdWins) {
    UIDataTable::AddPanelData(700010, std::nullopt, "First/Dialog", true, 0);
    // The second call is dropped whole: the name stays "First/Dialog", and the short name "Other"
    // is not indexed either. A lookup that misses gives -1 for a name and nullptr for a record.
    UIDataTable::AddPanelData(700010, std::nullopt, "Second/Other", false, 3);
    EXPECT_EQ(UIDataTable::Get(700010)->name(), "First/Dialog");
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Already Add UIData:700010"), 1);
    EXPECT_EQ(UIDataTable::Get("Other"), nullptr);
    EXPECT_EQ(UIDataTable::PanelName2UIID("NeverRegistered"), -1);
    EXPECT_EQ(UIDataTable::Get(123456789), nullptr);
}

TEST_F(UIDataTableTest, CacheAllowancesAndPageRecords) {
    enum class ModuleUI : int { Shop = 700020 };
    UIDataTable::AddPanelData(ModuleUI::Shop, std::nullopt, "Shop/ShopPanel", true, 1);
    Morvik::UIData* shop = UIDataTable::Get(ModuleUI::Shop);
    shop->set_shortCacheCount(shop->shortCacheCount() + 2);
    // The total is the registered count plus the short-term one: 1 + 2 = 3.
    EXPECT_EQ(shop->cacheCount(), 3);

    UIDataTable::AddPageData(700021, std::nullopt, "Shop/ShopItemPage");
    const Morvik::UIData* page = UIDataTable::Get(700021);
    EXPECT_FALSE(page->isSingleton());
    // A page is registered without a count or a singleton flag and comes out as a non-singleton
    // with -1.
    EXPECT_EQ(page->cacheCount(), -1);
    EXPECT_NE(dynamic_cast<const PageData*>(page), nullptr);
}

}  // namespace
