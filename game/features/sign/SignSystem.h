#pragma once
// A consecutive-day sign-in kept in two preferences: the index signed and
// the day it was signed ("yyyy-MM-dd"). The weekly run (seven days) is
// reloaded at every day change, which then raises OnSignStateChange.
#include <memory>
#include <string>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/TSingleton.h"

namespace Tallowin::Game {

class SignSystem : public Morvik::TSingleton<SignSystem> {
public:
    class SignState {
    public:
        SignState(std::string name, int maxIndex);

        // Reads the stored pair and works out what may be signed today.
        void Load();
        void Check() { Load(); }
        // Stores the signable index and today.
        void Save();
        // False (and nothing changes) when nothing may be signed now.
        bool Sign();
        void Reset();
        // Nothing may be signed until tomorrow.
        void Reset2NextSignDay();

        bool isSignAble() const { return m_SignAbleIndex >= 0; }
        int lastSignIndex() const { return m_LastSignIndex; }
        int signAbleIndex() const { return m_SignAbleIndex; }
        int maxSignIndex() const { return m_MaxSignIndex; }
        const std::string& dayKey() const { return m_LastSignDayKey; }
        const std::string& indexKey() const { return m_LastSignDayIndexKey; }

    private:
        void StartAfresh();

        std::string m_LastSignDayKey;
        std::string m_LastSignDayIndexKey;
        std::string m_Name;
        int m_LastSignIndex = -1;
        int m_MaxSignIndex = 0;
        int m_SignAbleIndex = -1;
    };

    void InitSignSystem();
    void OnPassDayEvent(int key, const Morvik::EventParams& args);
    SignState& weekSignState();
    bool hasWeekSignState() const { return m_WeekSignState != nullptr; }

    ~SignSystem() override;

private:
    std::unique_ptr<SignState> m_WeekSignState;
    bool m_Registered = false;
};

}  // namespace Tallowin::Game
