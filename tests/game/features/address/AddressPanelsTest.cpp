// The delivery address form: the three pickers cascading over a small area
// tree, the saved address preselected, the checks before a save, and the
// confirmation that shows the address as one line and closes the form.
#include "tests/game/features/address/AddressFormSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace address_test;
using AddressPanelsTest = AddressFormTest;

TEST_F(AddressPanelsTest, ThePickersCascadeAndEachEndsWithAnEmptyEntry) {
    AddressInfoPanel* form = Open();
    ASSERT_NE(form, nullptr);
    // The entries follow the order of the tree text, and each picker starts on its first one: 北京市,
    // then its first city, then that city's districts.
    EXPECT_EQ(form->m_AreaProvince->m_Content, (Lines{"北京市", "广东省", "空省", ""}));
    EXPECT_EQ(form->m_AreaCity->m_Content, (Lines{"北京市", ""}));
    EXPECT_EQ(form->m_Area->m_Content, (Lines{"东城区", "西城区", ""}));
    EXPECT_EQ(form->m_Area->m_DropdownCtrl->caption_text()->text(), "东城区");

    struct Step {
        const char* what;
        // A pointer to member names the picker without needing a form, so a row can say which of
        // the three it changes; form->*s.picker applies it.
        engine::Ref<AdressAreaBase> AddressInfoPanel::*picker;
        int index;
        Lines cities, districts;
    };
    // The rows build on each other: index 1 in the city picker is 东莞市 only because the first row
    // chose 广东省. The tree holds a string where its districts would be, so the district picker
    // falls back on the city's name. 空省 has no level below it, and its name fills both lists.
    const Step steps[] = {
        {"a province with cities",
         &AddressInfoPanel::m_AreaProvince,
         1,
         {"广州市", "东莞市", ""},
         {"荔湾区", "天河区", ""}},
        {"a city without districts offers its own name",
         &AddressInfoPanel::m_AreaCity,
         1,
         {"广州市", "东莞市", ""},
         {"东莞市", ""}},
        {"a province without cities offers its own name",
         &AddressInfoPanel::m_AreaProvince,
         2,
         {"空省", ""},
         {"空省", ""}},
        {"the empty province leaves single empty entries", &AddressInfoPanel::m_AreaProvince, 3, {""}, {""}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Choose(form->*s.picker, s.index);
        EXPECT_EQ(form->m_AreaCity->m_Content, s.cities);
        EXPECT_EQ(form->m_Area->m_Content, s.districts);
    }
    EXPECT_EQ(form->m_AreaCity->ItemKey(), "");
}

TEST_F(AddressPanelsTest, TheSavedAddressIsPreselectedAtTheNextOpening) {
    Saved().SetAddress("李四", "13800138000", "广东省", "东莞市", "东莞市", "南城街道1号");
    AddressInfoPanel* form = Open();
    ASSERT_NE(form, nullptr);
    // The saved entry moves to the front and the others keep their order, so index 0 is the
    // preselected one in each picker. The address has to be saved before Open for this.
    EXPECT_EQ(form->m_AreaProvince->m_Content, (Lines{"广东省", "北京市", "空省", ""}));
    EXPECT_EQ(form->m_AreaCity->m_Content, (Lines{"东莞市", "广州市", ""}));
    EXPECT_EQ(form->m_Area->m_Content, (Lines{"东莞市", ""}));
    EXPECT_EQ(form->m_AreaProvince->m_DropdownCtrl->caption_text()->text(), "广东省");
    EXPECT_EQ(form->m_FieldName->text(), "李四");
    EXPECT_EQ(form->m_Phone->text(), "13800138000");
    EXPECT_EQ(form->m_AreaDetail->text(), "南城街道1号");
    EXPECT_EQ(form->GetAdress(), "广东省东莞市南城街道1号") << "a district named as its city is not repeated";
}

TEST_F(AddressPanelsTest, TheFormRefusesAnIncompleteAddressAndKeepsTheSavedOne) {
    Saved().SetAddress("李四", "13800138000", "北京市", "北京市", "西城区", "金融街1号");
    AddressInfoPanel* form = Open();
    ASSERT_NE(form, nullptr);
    struct Case {
        const char *name, *phone, *street, *toast;
    };
    // Each row breaks one rule and keeps the other fields valid: six characters are too few for a
    // phone number where seven pass, and an empty one gets the same toast.
    for (const Case& c :
         {Case{"", "1380013", "路1号", "请完善收货人信息"}, Case{"张三", "138001", "路1号", "请完善手机号码"},
          Case{"张三", "", "路1号", "请完善手机号码"}, Case{"张三", "1380013", "", "请完善详细地址"}}) {
        SCOPED_TRACE(c.toast);
        // The list is compared whole below, so the toast of the row before must go; one press
        // gives exactly one toast.
        toasts->texts.clear();
        Type(form->m_FieldName, c.name);
        Type(form->m_Phone, c.phone);
        Type(form->m_AreaDetail, c.street);
        form->m_BtnSure->on_click().invoke();
        EXPECT_EQ(toasts->texts, (Lines{c.toast}));
        EXPECT_EQ(Sure(), nullptr);
        EXPECT_EQ(Saved().name, "李四");
        EXPECT_EQ(Saved().address_qu, "西城区");
    }
}

TEST_F(AddressPanelsTest, ASavedAddressIsConfirmedAsOneLineAndTheConfirmationClosesBoth) {
    AddressInfoPanel* form = Open();
    ASSERT_NE(form, nullptr);
    std::vector<AddressData> heard;
    form->SetAddressCallBack([&](const AddressData& data) { heard.push_back(data); });
    // The province goes first: choosing it refills the city and district lists, which would undo a
    // district picked earlier.
    Choose(form->m_AreaProvince, 1);  // 广东省, 广州市, 荔湾区
    Choose(form->m_Area, 1);          // 天河区
    Type(form->m_FieldName, "张三");
    Type(form->m_Phone, "1380013");  // seven characters are enough
    Type(form->m_AreaDetail, "体育西路1号");
    // The flag is cleared once the form is filled in, so the check after the press sees only what
    // the save marks.
    PlayerInfoMgr::dataDirtyRecorder.SetIsDirty(false);
    form->m_BtnSure->on_click().invoke();
    EXPECT_TRUE(toasts->texts.empty());
    const PlayerAddressData& saved = Saved();
    EXPECT_EQ((Lines{saved.name, saved.iphone, saved.address_sheng, saved.address_shi, saved.address_qu,
                     saved.address_xiangxi}),
              (Lines{"张三", "1380013", "广东省", "广州市", "天河区", "体育西路1号"}));
    EXPECT_TRUE(PlayerInfoMgr::dataDirtyRecorder.GetIsDirty());

    advance(0.5);
    AddressSurePanel* sure = Sure();
    ASSERT_NE(sure, nullptr);
    ASSERT_NE(Form(), nullptr) << "the confirmation opens over the form";
    EXPECT_EQ(sure->m_TxtName->text(), "联系人：张三");
    EXPECT_EQ(sure->m_TxtPhone->text(), "电话号码：1380013");
    EXPECT_EQ(sure->m_TxtAdress->text(), "地址：广东省广州市天河区体育西路1号");

    sure->m_BtnSure->on_click().invoke();
    advance(0.5);
    EXPECT_EQ(Sure(), nullptr);
    EXPECT_EQ(Form(), nullptr);
    // The callback is heard once for the whole exchange and gets the same joined line that the
    // confirmation showed after its label.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].address, "广东省广州市天河区体育西路1号");
}

TEST_F(AddressPanelsTest, TheConfirmationsCloseLeavesTheFormOpenWithTheEmptyAreaSaved) {
    AddressInfoPanel* form = Open();
    ASSERT_NE(form, nullptr);
    // The checks before a save cover name, phone and street but not the area, so three empty area
    // names are stored.
    Choose(form->m_AreaProvince, 3);  // the empty entry
    Type(form->m_FieldName, "张三");
    Type(form->m_Phone, "13800138000");
    Type(form->m_AreaDetail, "某路1号");
    form->m_BtnSure->on_click().invoke();
    advance(0.5);
    EXPECT_EQ((Lines{Saved().address_sheng, Saved().address_shi, Saved().address_qu}), (Lines{"", "", ""}));
    ASSERT_NE(Sure(), nullptr);
    Sure()->m_BtnClose->on_click().invoke();
    advance(0.5);
    EXPECT_EQ(Sure(), nullptr);
    EXPECT_NE(Form(), nullptr);
}

class AdressAreaLoadTest : public testing_support::RuntimeTest {
protected:
    AdressAreaLoadTest() { runtime().application().set_package_path(TALLOWIN_ASSETS_DIR); }
    // The tree sits in a static instance; replacing it here keeps a text loaded by one test from
    // reaching the next.
    ~AdressAreaLoadTest() override { AdressAreaLoad::ResetInstance(); }
};

TEST_F(AdressAreaLoadTest, TheShippedTreeHangsTogetherInThePickersOrder) {
    const AdressAreaLoad* load = AdressAreaLoad::ResetInstance();
    const AreaLevel* provinces = load->GetAreaDic("0");
    ASSERT_NE(provinces, nullptr);
    EXPECT_EQ(provinces->size(), 31u) << "the mainland's provinces, regions and municipalities";
    EXPECT_EQ(provinces->front().second, "北京市");
    for (const auto& [code, name] : *provinces) {
        SCOPED_TRACE(name);
        // A level's key is the path of codes from the root: "0," + "110000" gives "0,110000", and
        // a city code after another comma gives that city's districts.
        const AreaLevel* cities = load->GetAreaDic("0," + code);
        ASSERT_NE(cities, nullptr);
        EXPECT_FALSE(cities->empty());
        // Codes nest by prefix: the city 110100 shares its first two digits with the province
        // 110000.
        for (const auto& [cityCode, cityName] : *cities)
            EXPECT_EQ(cityCode.substr(0, 2), code.substr(0, 2)) << cityName << " lies in its province";
    }
    const AreaLevel* beijing = load->GetAreaDic("0,110000,110100");
    ASSERT_NE(beijing, nullptr);
    EXPECT_EQ(beijing->front().second, "东城区");
    EXPECT_EQ(load->GetAreaDic("0,440000,441900"), nullptr) << "Dongguan has no districts";
}

TEST_F(AdressAreaLoadTest, ATextThatIsNoObjectLeavesTheTreeEmpty) {
    AdressAreaLoad* load = AdressAreaLoad::ResetInstance();
    testing_support::LogCapture log;
    // An array, an object cut short and an empty text are all refused. Each leaves no level, so
    // GetAreaDic returns null even for the root, and each logs one line, three in all.
    for (const char* text : {"[1, 2]", "{\"0\": ", ""}) {
        SCOPED_TRACE(text);
        load->LoadText(text);
        EXPECT_EQ(load->levelCount(), 0u);
        EXPECT_EQ(load->GetAreaDic("0"), nullptr);
    }
    EXPECT_EQ(log.count("the area tree is not a JSON object"), 3);
}

}  // namespace
