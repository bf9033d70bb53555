#pragma once
// The saved farm: the plots, the crop counters and the daily free worm
// removal, in one save file with one dirty flag. A growing plot keeps the
// UTC second at which it is ripe, so crops grow while the game is closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"

// The states of a plot.
enum class eLandState { Lock = 0, CanUnLock = 1, Idle = 2, Grow = 3, Ripe = 4 };

namespace Tallowin::Game {

class LandData : public Morvik::DataDirtyHandler {
public:
    int landIndex = 0;
    int curState = static_cast<int>(eLandState::Lock);
    int cropId = -1;
    std::string m_ripeTimeStamp = "0";  // UTC seconds, as text
    int m_growTime = 0;
    bool isHasWorn = false;

    // For reading from the save file.
    LandData();
    // A new plot: idle below the first unlock count, the next one unlockable, the rest locked.
    explicit LandData(int index);

    // Plants crop id growing for time seconds, or empties the plot for a
    // negative id. A planting without a usable growth time is refused
    // (false, logged) and leaves the plot as it was.
    bool SetCropId(int id, int time);
    // Seconds until ripe; 0 or less is ripe.
    std::int64_t GetRipeSurplusTime() const;
    void SetLandState(int state);
    void SetLandState(eLandState state) { SetLandState(static_cast<int>(state)); }
    void SetLandStateNoEvent(int state);
    void SetLandStateNoEvent(eLandState state) { SetLandStateNoEvent(static_cast<int>(state)); }
    eLandState state() const { return static_cast<eLandState>(curState); }
    // Moves the ripe second earlier; only a growing plot.
    void Boost(int time);
    void SetHasWorn(bool isHas);
    void NewDay() {}

    static const Morvik::FieldTable<LandData>& Fields();
};

class LandsData : public Morvik::DataDirtyHandler {
public:
    std::vector<std::unique_ptr<LandData>> m_LstLandData;  // position k holds plot k

    void InitWithEmptyData();
    // The plot of that index, made by the new-plot rule when missing.
    LandData* GetLandData(int landIndex);
    int GetFirstIdleIndex() const;
    bool IsExistCanUnLock() const;
    bool IsExistGrowCrop() const;
    // Makes the first locked plot unlockable unless one already waits.
    void CheckCanUnLockIndex();
    void BoostAll(int boostTime);
    void NewDay() {}
    // Hands the recorder to the loaded plots and builds the index map.
    void GetDicItemData();

    static const Morvik::FieldTable<LandsData>& Fields();

private:
    std::unordered_map<int, LandData*> m_DicLandData;
    bool m_DicBuilt = false;
};

class CropData : public Morvik::DataDirtyHandler {
public:
    int cropId = 0;
    int reapSum = 0;
    int surplusReapSum = 0;
    int apearWormCropSum = 0;
    bool isAppearWorm = false;

    CropData();
    explicit CropData(int id);

    // A harvest (addSum > 0) or a spend; a spend beyond the unspent count is refused.
    bool AddReapSum(int addSum);
    void SetAppearWorm(bool isShow);
    void NewDay() {}

    static const Morvik::FieldTable<CropData>& Fields();
};

class CropsData : public Morvik::DataDirtyHandler {
public:
    std::vector<std::unique_ptr<CropData>> m_LstCropData;  // in order of first use
    int m_RipeAddSum = 0;

    void InitWithEmptyData();
    // The counters of that crop, made with zeros when missing.
    CropData* GetCropData(int idkey);
    void AddReapSum(int key, int sum);
    void NewDay() {}
    void GetDicItemData();

    static const Morvik::FieldTable<CropsData>& Fields();

private:
    std::unordered_map<int, CropData*> m_DicCropData;
    bool m_DicBuilt = false;
};

class FarmData : public Morvik::IDataClass {
public:
    static constexpr std::string_view TYPE_NAME = "Tallowin.Game.FarmData";

    std::unique_ptr<LandsData> m_LandsData;
    std::unique_ptr<CropsData> m_CropsData;
    bool isFreeKillWormToday = false;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;
    void SetFreeKillWorm();
    void NewDay();

    static const Morvik::FieldTable<FarmData>& Fields();
};

class FarmDataMgr : public Morvik::DataClassHandler<FarmData> {
public:
    static inline Morvik::DataDirtyRecorder dataDirtyRecorder;

    // Loads the record (or starts an empty one) and switches auto-save on.
    FarmDataMgr();

    // Null (logged) before the record is loaded.
    static LandData* GetLandByIndex(int landIndex);
    static CropData* GetCropByKey(int key);
    static LandsData* GetLandsData();
    static CropsData* GetCropsData();
    static void NewDay();

    // Fills the farm slot of the game's data manager.
    static bool RegisterRecord();
};

}  // namespace Tallowin::Game
