#pragma once
// The feature records kept inside the player's save file: the lucky wheel's
// spins and the seven-day task record with its phone-fee sign-in. They
// share the player file's dirty flag. The feature modules give them their
// rules; here they are the saved form and what every load does.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"
#include "game/core/data/PlayerRecords.h"

namespace Tallowin::Game {

class WheelData : public Morvik::IDataClass {
public:
    static constexpr int INIT_COUNT = 5;  // spins a refill gives

    int rotAllCount = 0;                 // spins made since the record was created
    int surplusTimes = 0;                // spins left
    std::string refreshTimeStamp = "0";  // UTC seconds of the next refill

    void OnDataLoadFinish() override { CheckTimeRefresh(); }
    // Refills the spins (to INIT_COUNT, not by it) once the refill time has come.
    void CheckTimeRefresh();
    void RefreshGetTimes();

    static const Morvik::FieldTable<WheelData>& Fields();
};

// The phone-fee sign-in: eight signs, one per calendar day.
class PhoneFeeSignData : public Morvik::DataDirtyHandler {
public:
    PhoneFeeSignData();

    static constexpr int SIGN_COUNT = 8;

    std::string strFirstStartTime;  // the day the record was made, "yyyy-MM-dd"
    int passDay = -1;               // GetPassDay() at the last sign
    int signId = 0;                 // signs made; the next sign's index
    // Signs made whose phone-fee claim the cash-reward SDK has not accepted yet.
    int pendingClaims = 0;

    // Whole days from the record's first day to today (0 on that day; 0 when
    // the stored day does not read).
    int GetPassDay() const;
    // One more sign, made today; raises EventID::OnPhoneFeeDoSign.
    void DoSign();
    // Today's sign has been made.
    bool isGetDaily() const { return GetPassDay() == passDay; }
    bool isOver() const { return signId >= SIGN_COUNT; }

    static const Morvik::FieldTable<PhoneFeeSignData>& Fields();
};

// "DaliySignData": the seven-day task entries, the red-packet coins the
// cash-reward SDK reported, and the phone-fee sign-in.
class DaliySignData : public Morvik::DataDirtyHandler {
public:
    DaliySignData();

    std::vector<DailyTaskData> DailyTaskDatas;
    double totalRedpackCount = 0;
    std::unique_ptr<PhoneFeeSignData> phoneFeeSignData;

    // Hands the recorder on to the entries and the sign-in record.
    void SetRecorder(Morvik::DataDirtyRecorder* recorder);
    // Rebuilds the lookup by task id; every load runs it.
    void InitDataDic();
    // The entry of a task id; null when the record has none.
    DailyTaskData* GetTaskData(int id);
    // Red-packet coins the cash-reward SDK paid; raises EventID::OnAddRedpackCount.
    void AddTotalRedpackCount(double amount);

    static const Morvik::FieldTable<DaliySignData>& Fields();

private:
    std::map<int, DailyTaskData*> m_DailyDataDic;
};

}  // namespace Tallowin::Game
