#pragma once
// The small records kept inside the player's save file: diamond wallet,
// boost allowance, treasure counter, idle gold, delivery address, the
// inter-picture test bucket and a seven-day task item. They share the player
// file's dirty flag, which the player record hands them when it loads.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"

namespace Tallowin::Game {

class DiamondData : public Morvik::IDataClass {
public:
    int diamondCount = 200;
    int surplusTimes = 0;
    int diamondTotal = 0;
    int m_InitCount = 8;  // free claims per day; not saved

    void InitWithEmptyData() override;
    // A gain or a spend; a spend beyond the balance is refused (false).
    bool AddDiamondSum(int sum);
    void AddSurplusTimes(int sum);
    void NewDay();

    static const Morvik::FieldTable<DiamondData>& Fields();
};

class SpeedUpData : public Morvik::IDataClass {
public:
    static constexpr int INITCOUNT = 15;
    int surplusTimes = 0;

    void InitWithEmptyData() override;
    // One boost-all use; callers check surplusTimes first.
    void BoostAll();
    void NewDay();

    static const Morvik::FieldTable<SpeedUpData>& Fields();
};

class TreasureData : public Morvik::IDataClass {
public:
    int m_Count = 5;

    void TreasureClick();
    void ResetCount() { m_Count = 5; }
    bool CanGiveCash() const { return m_Count == 0; }

    static const Morvik::FieldTable<TreasureData>& Fields();
};

class IdleGoldData : public Morvik::IDataClass {
public:
    std::string idleGoldCount = "0";
    std::string idleGoldAddTimeStamp;
    // Not saved.
    std::int64_t m_Limitcount = 0;
    std::int64_t m_AddCount = 0;
    std::int64_t m_IdleGoldCount = 0;
    int m_TimerCD = -1;

    void InitWithEmptyData() override;
    void AddIdleGold();
    void ResetIdleGoldCount();
    void CancleCD();

    static const Morvik::FieldTable<IdleGoldData>& Fields();
};

class PlayerAddressData : public Morvik::IDataClass {
public:
    std::string name;
    std::string iphone;
    std::string address_sheng;
    std::string address_shi;
    std::string address_qu;
    std::string address_xiangxi;

    void SetAddress(std::string name, std::string iphone, std::string sheng, std::string shi, std::string qu,
                    std::string xiangxi);

    static const Morvik::FieldTable<PlayerAddressData>& Fields();
};

class InterPicData : public Morvik::IDataClass {
public:
    int randomABSum = 0;

    // Draws the bucket (0, 1 or 2) and reports it.
    void InitWithEmptyData() override;

    static const Morvik::FieldTable<InterPicData>& Fields();
};

class DailyTaskData : public Morvik::DataDirtyHandler {
public:
    bool rewarded = false;
    int index = 0;
    int target = 0;

    void SetTaskState(bool state);

    static const Morvik::FieldTable<DailyTaskData>& Fields();
};

// What the address panel passes around; not saved by itself.
struct AddressData {
    AddressData(std::string name, std::string iphone, std::string address)
        : name(std::move(name)), iphone(std::move(iphone)), address(std::move(address)) {}
    std::string name;
    std::string iphone;
    std::string address;
};

}  // namespace Tallowin::Game
