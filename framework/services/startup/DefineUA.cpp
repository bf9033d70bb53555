#include "framework/services/startup/DefineUA.h"

#include <set>
#include <string_view>

namespace Morvik {
namespace {

struct Phone {
    std::string_view version;
    std::string_view model;  // with its build id
};

// Android 4.2.2 to 7.1.1 on phones common in the market the game ships to.
constexpr Phone kPhones[] = {
    {"7.1.1", "OPPO R11 Build/NMF26X"},
    {"7.1.1", "vivo X20A Build/NMF26X"},
    {"7.1.1", "MI 6 Build/NMF26X"},
    {"7.0", "HUAWEI NXT-AL10 Build/HUAWEINXT-AL10"},
    {"7.0", "SM-G9550 Build/NRD90M"},
    {"7.0", "MI 5s Build/NRD90M"},
    {"7.0", "PRA-AL00X Build/HONORPRA-AL00X"},
    {"6.0.1", "vivo X9 Build/MMB29M"},
    {"6.0.1", "OPPO R9s Build/MMB29M"},
    {"6.0.1", "Redmi 4A Build/MMB29M"},
    {"6.0.1", "SM-G9300 Build/MMB29M"},
    {"6.0", "HUAWEI MT7-TL10 Build/HuaweiMT7-TL10"},
    {"6.0", "Le X620 Build/HEXCNFN5902606111S"},
    {"6.0", "M5 Note Build/MRA58K"},
    {"5.1.1", "vivo X7 Build/LMY47V"},
    {"5.1.1", "OPPO A57 Build/LMY47V"},
    {"5.1.1", "SM-J7008 Build/LMY47X"},
    {"5.1", "m3 note Build/LMY47I"},
    {"5.1", "OPPO R9tm Build/LMY47I"},
    {"5.0.2", "Redmi Note 3 Build/LRX22G"},
    {"5.0.2", "HM NOTE 1S Build/LRX22G"},
    {"4.4.4", "MI 4LTE Build/KTU84P"},
    {"4.4.4", "vivo Y23L Build/KTU84P"},
    {"4.4.2", "HUAWEI G750-T01 Build/HuaweiG750-T01"},
    {"4.4.2", "Coolpad 8297 Build/KOT49H"},
    {"4.3", "GT-I9300 Build/JSS15J"},
    {"4.2.2", "Lenovo A850 Build/JDQ39"},
    {"4.2.2", "HM 1SC Build/JDQ39"},
    {"7.1.1", "ONEPLUS A5000 Build/NMF26X"},
    {"7.0", "BLN-AL10 Build/HONORBLN-AL10"},
    {"6.0.1", "SM-C7000 Build/MMB29M"},
    {"5.1.1", "Coolpad 8675-A Build/LMY47V"},
};

constexpr std::string_view kEngines[] = {
    "AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 Chrome/57.0.2987.132 MQQBrowser/6.2 TBS/044304 Mobile "
    "Safari/537.36 MicroMessenger/6.6.7.1321(0x26060739) NetType/WIFI Language/zh_CN",
    "AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 Chrome/53.0.2785.49 Mobile MQQBrowser/6.2 TBS/043632 "
    "Safari/537.36 V1_AND_SQ_7.5.0_794_YYB_D QQ/7.5.0.3430 NetType/4G WebP/0.3.0",
    "AppleWebKit/534.30 (KHTML, like Gecko) Version/4.0 UCBrowser/11.8.8.968 U3/0.8.0 Mobile Safari/534.30",
    "AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 Chrome/55.0.2883.91 Mobile Safari/537.36 "
    "baiduboxapp/10.2.0.12 (Baidu; P1 7.0)",
};

std::vector<std::string> BuildAndroid() {
    std::vector<std::string> list = {
        "Mozilla/5.0 (Linux; U; Android 6.0.1; zh-cn; MI 5 Build/MXB48T) AppleWebKit/534.30 (KHTML, like Gecko) "
        "Version/4.0 UCBrowser/1.0.0.100 U3/0.8.0 Mobile Safari/534.30 AliApp(TB/6.5.2) WindVane/8.0.0 1080X1920 "
        "GCanvas/1.4.2.21",
        "Mozilla/5.0 (Linux; Android 7.0; FRD-AL10 Build/HUAWEIFRD-AL10; wv) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Version/4.0 Chrome/57.0.2987.132 MQQBrowser/6.2 TBS/044109 Mobile Safari/537.36 "
        "MicroMessenger/6.6.1.1220(0x26060135) NetType/WIFI",
        "Mozilla/5.0 (Linux; Android 5.1.1; vivo Y51A Build/LMY47V) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Version/4.0 Chrome/35.0.1916.138 Mobile Safari/537.36 T7/7.4 baiduboxapp/8.3.1 (Baidu; P1 5.1.1)",
    };
    std::set<std::string> seen(list.begin(), list.end());
    // Every phone with every browser, the UC texts in the old "U; zh-cn" form.
    for (std::string_view engine : kEngines) {
        for (const Phone& phone : kPhones) {
            if (static_cast<int>(list.size()) == DefineUA::kAndroidCount) return list;
            bool uc = engine.find("UCBrowser") != std::string_view::npos;
            std::string text = "Mozilla/5.0 (Linux; ";
            text += uc ? "U; Android " : "Android ";
            text += phone.version;
            text += uc ? "; zh-CN; " : "; ";
            text += phone.model;
            text += uc ? ") " : "; wv) ";
            text += engine;
            if (text.size() < 154 || text.size() > 248 || !seen.insert(text).second) continue;
            list.push_back(std::move(text));
        }
    }
    return list;
}

}  // namespace

const std::vector<std::string>& DefineUA::UAANDROID() {
    static const std::vector<std::string> list = BuildAndroid();
    return list;
}

const std::vector<std::string>& DefineUA::UAIOS() {
    static const std::vector<std::string> list = {
        "Mozilla/5.0 (iPhone; CPU iPhone OS 11_2_6 like Mac OS X) AppleWebKit/604.5.6 (KHTML, like Gecko) "
        "Mobile/15D100 MicroMessenger/6.6.6 NetType/WIFI Language/zh_CN",
        "Mozilla/5.0 (iPhone; CPU iPhone OS 10_3_3 like Mac OS X) AppleWebKit/603.3.8 (KHTML, like Gecko) "
        "Version/10.0 Mobile/14G60 Safari/602.1",
        "Mozilla/5.0 (iPhone; CPU iPhone OS 12_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
        "Mobile/16B92 QQ/7.9.0.452 V1_IPH_SQ_7.9.0_1_APP_A Pixel/750 Core/UIWebView NetType/WIFI",
    };
    return list;
}

}  // namespace Morvik
