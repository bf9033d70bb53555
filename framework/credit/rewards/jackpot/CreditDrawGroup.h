#pragma once
// The piece draw board: eight prize cells in a ring and a highlight frame
// that runs three fast laps and a slow one onto the prize drawn.
// CreditDrawMgr picks the prize (by weight, forced at fixed draw counts, the
// phone pieces capped); the group pays a piece into the jackpot record at
// once and a coin prize through its mission, waiting for the answer.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/credit/core/tables/CreditTables.h"

namespace Morvik {

class AbstractPanel;
class CreditJackpotData;

class CreditDrawMgr : public TSingleton<CreditDrawMgr> {
public:
    // The cell of the next draw; -1 when the table has no cell to give.
    int GetRandomDrawId();
    // A phone piece drawn at 4.9 pieces or more becomes cell 7.
    int CheckIsLimit(int _rwdId);

    static constexpr int LIMIT_SUBSTITUTE = 7;
    static constexpr double PHONE_PIECE_CAP = 4.9;
};

class CreditDrawItemBase : public engine::Component {
public:
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<engine::Text> m_TxtDes;
    engine::Ref<engine::GameObject> testRoot;
    engine::Ref<engine::Text> m_TextCount;
    engine::Ref<engine::Text> m_TextCurTime;
    engine::Ref<engine::Text> m_TextSaveTime;
    int m_CurDrawTime = 0;

    void Init(AbstractPanel* panel, int _rwdId, bool _isTest);
    const TDCreditDrawItemTable::RowPtr& GetData() const { return m_Conf; }
    void CheckSetTest(bool _istest);
    void TestCreditRefreshDrawTestDatas(int key, const EventParams& para);

    static engine::FieldTable Fields();

protected:
    void OnDestroy() override;

private:
    TDCreditDrawItemTable::RowPtr m_Conf;
    bool m_TestRegistered = false;
};

class CreditDrawGroup : public engine::Component {
public:
    static constexpr int REWARD_TOTAL_NUM = 8;
    static constexpr double FAST_STEP = 0.05;
    static constexpr double SLOW_STEP = 0.1;
    static constexpr const char* NET_TIP = "网络异常，请检查当前网络连接，并重启游戏";

    engine::Ref<engine::Image> m_CoverImg;
    std::vector<engine::Ref<CreditDrawItemBase>> m_RwdItemList;

    void Init(AbstractPanel* _parentPanel, bool _istest);
    // The host spent the chance before (CreditJackpotData::UserDrawn); false
    // while a draw runs or when no cell could be drawn.
    bool StartDraw(std::function<void()> _callback);
    bool IsDrawStop() const { return m_DrawStop; }
    int GetRwdId() { return CreditDrawMgr::S()->GetRandomDrawId(); }
    int rwdId() const { return m_RwdId; }
    void CallBack();
    void CloseNetTip();
    bool netTipOpen() const { return m_IsOpenNetTip; }
    // The coin mission the board waits for; empty when none.
    const std::string& waitingMission() const { return m_WaitingMission; }

    void AddCoinReward(int key, const EventParams& args);
    void OnCreditRequestTimeout(int key, const EventParams& param);

    static engine::FieldTable Fields();

protected:
    void OnDestroy() override;

private:
    engine::Routine RunFrame();
    void MoveFrameTo(int cell);
    void ShowFrame(bool on);
    void EndDraw();
    void CheckAddReward();
    void FinishPiece(const TDCreditDrawItem& row, bool counted);
    void CoinRefused();
    void StartWatchdog();
    void StopWatchdog();
    CreditJackpotData* SaveData();

    int m_RwdId = -1;
    bool m_DrawStop = true;
    std::vector<int> m_ChooseList;
    std::function<void()> m_Callback;
    AbstractPanel* m_ParentPanel = nullptr;
    bool m_IsTest = false;
    int m_CoinRwdTimerId = -1;
    bool m_IsOpenNetTip = false;
    std::string m_WaitingMission;
    bool m_BusRegistered = false;
};

}  // namespace Morvik
