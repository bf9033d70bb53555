/*
 * Copies the scene table into the rows the cash-reward layer takes, and listens for fetched credit
 * users to open the developer panel. The listener is active between Start and Stop, and its flag
 * keeps the panel from opening again.
 */
#include "game/start/CashRewardStart.h"

#include "framework/cash_reward/RichOXDemo.h"
#include "framework/cash_reward/RichOXMgr.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "game/core/tables/GameTables.h"

namespace Tallowin::Game {

std::vector<Morvik::OxSceneRow> OxSceneTableRows::Rows() {
    std::vector<Morvik::OxSceneRow> rows;
    for (const auto& row : TDOxSceneTable::dataList())
        rows.push_back({row->key(), row->oXSceneType(), row->iDAndroid(), row->width(), row->height(), row->name()});
    return rows;
}

void CashRewardLogin::Start() {
    Morvik::EventSystem::S()->Register(Morvik::CreditEventID::OnCreditUserInfoFetched,
                                       Morvik::OnEvent(this, &CashRewardLogin::OnCreditUserInfoFetched));
}

// Names the same object and method as Start, so the two must change together. Call it before this
// object dies, because the handler points to it.
void CashRewardLogin::Stop() {
    Morvik::EventSystem::S()->UnRegister(Morvik::CreditEventID::OnCreditUserInfoFetched,
                                         Morvik::OnEvent(this, &CashRewardLogin::OnCreditUserInfoFetched));
}

void CashRewardLogin::OnCreditUserInfoFetched(int, const Morvik::EventParams&) {
    const Morvik::CreditLocalData* account = Morvik::CreditLocalInfoMgr::data();
    // An answer without a user id is passed over; the listener stays registered for the next one.
    if (!account || account->userId.empty()) return;
    // The credit root has handed the user over and started the activities.
    Morvik::RichOXMgr* ox = Morvik::RichOXMgr::S();
    // The flag takes the call's own result, so a false leaves the next answer free to try again.
    if (!m_DemoShown && ox->inited()) m_DemoShown = Morvik::RichOXDemo::ShowIfDebug();
}

}  // namespace Tallowin::Game
