#include "framework/services/purchase/TDPurchase.h"

#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

namespace Morvik {
namespace {

std::mutex& KeyJsonMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::string>& KeyJson() {
    static std::optional<std::string> keys;
    return keys;
}

}  // namespace

const std::string& TDPurchaseTable::GetAllKeyJson() {
    std::lock_guard lock(KeyJsonMutex());
    std::optional<std::string>& keys = KeyJson();
    if (!keys) {
        nlohmann::json list = nlohmann::json::array();
        for (const RowPtr& row : dataList()) list.push_back(row->androidKey());
        keys = list.dump();
    }
    return *keys;
}

TDPurchaseTable::RowPtr TDPurchaseTable::GetPurchaseDataByKey(std::string_view key) {
    for (const RowPtr& row : dataList())
        if (row->androidKey() == key) return row;
    return nullptr;
}

void TDPurchaseTable::ResetKeyJson() {
    std::lock_guard lock(KeyJsonMutex());
    KeyJson().reset();
}

}  // namespace Morvik
