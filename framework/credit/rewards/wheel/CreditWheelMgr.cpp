#include "framework/credit/rewards/wheel/CreditWheelMgr.h"

#include <memory>
#include <typeindex>

#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/tables/CreditTables.h"
#include "framework/credit/rewards/wheel/CreditWheelPanel.h"
#include "framework/credit/rewards/wheel/CreditWheelUIID.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {

void CreditWheelMgr::Init() {
    if (!CustomExtensions::HandlerClasses().has("CreditWheelHandler"))
        CustomExtensions::RegisterHandlerClass<CreditWheelHandler>("CreditWheelHandler");
    RegisterCreditWheelComponents();
    if (!UIDataTable::Get(CreditWheelUIID::CreditWheelPanel))
        UIDataTable::AddPanelData(CreditWheelUIID::CreditWheelPanel, std::type_index(typeid(CreditWheelPanel)),
                                  CREDIT_WHEEL_PANEL_PATH, true, 0);
}

int CreditWheelMgr::GetRandomTarId() {
    if (!m_WeightsBuilt) {
        // Taken once: a later reload of the table does not change the odds.
        int sum = 0;
        for (const auto& row : TDCreditWheelTable::dataList()) {
            sum += row->weight() > 0 ? row->weight() : 0;
            m_LstWeights.push_back(sum);
        }
        m_WeightsBuilt = true;
    }
    const int total = m_LstWeights.empty() ? 0 : m_LstWeights.back();
    const int roll = total > 0 ? RandomHelper::Range(0, total) : 0;
    return SlotOfRoll(m_LstWeights, roll);
}

int CreditWheelMgr::SlotOfRoll(const std::vector<int>& runningSums, int roll) {
    for (std::size_t i = 0; i < runningSums.size(); ++i)
        if (runningSums[i] > roll) return static_cast<int>(i);
    return 0;
}

float CreditWheelMgr::TargetAngle(int turns, int rewardId, int pieces, float offset) {
    if (pieces < 1) return 0;
    return static_cast<float>(turns) * 360.f - (360.f / static_cast<float>(pieces)) * static_cast<float>(rewardId) -
           offset;
}

CreditWheelData* CreditWheelMgr::WheelData() {
    CreditLocalData* account = CreditLocalInfoMgr::S()->data();
    return account ? account->wheelData.get() : nullptr;
}

void CreditWheelMgr::ResetWheel() {
    if (CreditWheelData* wheel = WheelData()) wheel->ResetWheel();
}

bool CreditWheelMgr::PaySlot(const std::string& handlerName, int amount) {
    if (amount < 1) return false;
    if (handlerName.empty() || !CustomExtensions::HandlerClasses().has(handlerName)) {
        Log::e("Not Find Handler Class:" + handlerName);
        return false;
    }
    std::unique_ptr<CreditWheelHandler> handler = CustomExtensions::CreateHandler<CreditWheelHandler>(handlerName);
    if (!handler) return false;
    handler->Handle(amount, {});
    return true;
}

void CreditWheelHandler::Handle(int amount, const EventParams& /*param*/) {
    // The wheel has stopped on the prize: a refusal must say so.
    CreditServerMgr::S()->MissionSubmit(CreditDefine::MISSION_DAILY_SPIN, amount,
                                        Run<const CreditHttpPortData::Mission_Submit::DataReceive*>(
                                            [](const CreditHttpPortData::Mission_Submit::DataReceive* answer) {
                                                if (answer && answer->code != 0)
                                                    CreditServerMgr::S()->ShowRefusal(answer->code, answer->msg);
                                            }),
                                        true, true);  // the prize is won: without an answer it goes again
}

}  // namespace Morvik
