#pragma once
// The credit account as the game shows it: its names and the server coins
// (hundredths of a yuan) written as yuan. The account is filled by the credit
// login; until that client exists the record is set by whoever stands in.
#include <string>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

// The fields of the credit account record that the game reads.
struct CreditLocalData {
    std::string wxnickname;
    std::string nickname;
    std::string headImgurl;
    int ServerCoin = 0;  // hundredths of a yuan, as the server reported it
};

class CreditLocalInfoMgr : public TSingleton<CreditLocalInfoMgr> {
public:
    void OnSingletonInit() override {}

    CreditLocalData& localData() { return m_Data; }

    // The balance; a negative count is stored as 0. Raises OnCreditPtUpdate.
    void SetPtCount(int count);
    int ServerCoin() const { return m_Data.ServerCoin; }

    // sum hundredths of a yuan as yuan with two decimals and group
    // separators: 150 is "1.50", 123456789 is "1,234,567.89".
    static std::string GetFormatServerCoin(int sum);
    // The stored balance, written the same way.
    std::string GetFormatServerCoin() const { return GetFormatServerCoin(m_Data.ServerCoin); }

private:
    CreditLocalData m_Data;
};

}  // namespace Morvik
