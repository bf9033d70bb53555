#pragma once
// A small feature record with its own save file: a daily refilled count, a
// level and its progress.
#include <string>
#include <string_view>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"

namespace Tallowin::Game {

class LmmortalsData : public Morvik::IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.LmmortalsData";
    static constexpr int INIT_COUNT = 10;

    int surplusCount = 0;
    std::string refreshTimeStamp = "0";  // UTC seconds of the next refill
    int curLevel = 1;
    int curProgress = 0;

    void InitWithEmptyData() override { curLevel = 1; }
    void OnDataLoadFinish() override;

    void CheckTimeRefresh();
    void RefreshGetTimes();
    void AddLevel();
    void AddCurProgress(int value);
    void ResetWheelCount() { surplusCount = INIT_COUNT; }
    void ReleaseSurplusCount();

    static const Morvik::FieldTable<LmmortalsData>& Fields();
};

class LmmortalsDataMgr : public Morvik::DataClassHandler<LmmortalsData> {
public:
    static inline Morvik::DataDirtyRecorder dataDirtyRecorder;
    LmmortalsDataMgr() {
        Load();
        EnableAutoSave();
    }
};

}  // namespace Tallowin::Game
