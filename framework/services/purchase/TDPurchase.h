#pragma once
// The table "purchase": the products the game sells, keyed by Id (also the
// name the purchase plug-in knows the product by).
#include <memory>
#include <string>
#include <string_view>

#include "framework/resources/tables/TDTable.h"

namespace Morvik {

enum class PurchaseState { NORMAL = 0, RECOMMAND = 1, HOT = 2, SOLDOUT = 3, LIMITTIME = 4 };

class TDPurchase : public TableRow<TDPurchase> {
public:
    static constexpr std::string_view NAME = "TDPurchase";

    const std::string& id() const { return m_Id; }
    int itemID() const { return m_ItemID; }
    bool isConsume() const { return m_IsConsume; }
    int price() const { return m_Price; }
    int itemNum() const { return m_ItemNum; }
    const std::string& iOSKey() const { return m_IOSKey; }
    const std::string& androidKey() const { return m_AndroidKey; }
    const std::string& serviceKey() const { return m_ServiceKey; }
    int purchaseState() const { return m_PurchaseState; }
    PurchaseState GetPurchaseState() const { return static_cast<PurchaseState>(m_PurchaseState); }
    const std::string& itemIcon() const { return m_ItemIcon; }

    // The store's localised price text; empty until a product list filled it.
    const std::string& localPriceString() const { return m_LocalPriceString; }
    void set_localPriceString(std::string text) { m_LocalPriceString = std::move(text); }

    static const TableColumns<TDPurchase>& Columns() {
        static const TableColumns<TDPurchase> columns{
            {"Id", &TDPurchase::m_Id},
            {"ItemID", &TDPurchase::m_ItemID},
            {"IsConsume", &TDPurchase::m_IsConsume},
            {"Price", &TDPurchase::m_Price},
            {"ItemNum", &TDPurchase::m_ItemNum},
            {"IOSKey", &TDPurchase::m_IOSKey},
            {"AndroidKey", &TDPurchase::m_AndroidKey},
            {"ServiceKey", &TDPurchase::m_ServiceKey},
            {"PurchaseState", &TDPurchase::m_PurchaseState},
            {"ItemIcon", &TDPurchase::m_ItemIcon},
        };
        return columns;
    }

private:
    std::string m_Id;
    int m_ItemID = 0;
    bool m_IsConsume = false;
    int m_Price = 0;
    int m_ItemNum = 0;
    std::string m_IOSKey;
    std::string m_AndroidKey;
    std::string m_ServiceKey;
    int m_PurchaseState = 0;
    std::string m_ItemIcon;
    std::string m_LocalPriceString;
};

class TDPurchaseTable : public TDTable<TDPurchaseTable, TDPurchase, &TDPurchase::id> {
public:
    static constexpr std::string_view FILE_NAME = "purchase";

    // The AndroidKey of every row in file order, as a compact JSON array;
    // built at the first call and kept for the process, also over reloads.
    static const std::string& GetAllKeyJson();
    // The first row in file order whose AndroidKey is key; null when none is.
    static RowPtr GetPurchaseDataByKey(std::string_view key);
    static const std::string& GetConfigKey(const TDPurchase& data) { return data.androidKey(); }

    // Forgets the cached key list (tests).
    static void ResetKeyJson();
};

}  // namespace Morvik
