#pragma once
// Background music and sound effects by resource name. One music unit
// (never pooled) and any number of pooled sound units, each with its own
// audio source on the manager's object. The player's two switches are kept
// in the stored preferences ("sound_state_key_1087",
// "music_state_key_1088") and saved as soon as they change. A switched-off
// sound still runs and ends on time; it is only not heard.
//
// Operations on an id that names no playing unit answer false (or -1) and
// do nothing. Main thread only.
#include <map>
#include <string>

#include "framework/core/events/Run.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

class AudioUnit;

class AudioMgr : public TMonoSingleton<AudioMgr> {
public:
    static constexpr const char* SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
    static constexpr const char* MUSIC_STATE_RECORD_KEY = "music_state_key_1088";

    void OnSingletonInit() override;

    bool isSoundEnable() const { return m_IsSoundEnable; }
    void set_isSoundEnable(bool enable);
    bool isMusicEnable() const { return m_IsMusicEnable; }
    void set_isMusicEnable(bool enable);

    int maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    // Limits how many sound units are ever made (0 none, negative no more).
    void set_maxPlaySoundCount(int count);
    int maxCacheSoundCount() const { return m_MaxCacheSoundCount; }

    // The music unit's id; playing the track that plays already changes nothing.
    int PlayBg(const std::string& name, bool loop = true, Run<int> callBack = nullptr, int customEventID = -1);
    // -1 for an empty name or when no unit can be made.
    int PlaySound(const std::string& name, bool loop = false, Run<int> callBack = nullptr, int customEventID = -1);
    // The single-instance sound of that name once more over itself, or a new one.
    int PlaySoundShoot(const std::string& name);
    // -1 while that sound plays, unless replace stops it first.
    int PlaySoundSingleton(const std::string& name, bool replace);

    bool Pause(int id);
    bool Resume(int id);
    bool Stop(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);
    bool SetOnFinishListener(int id, Run<int> listener);
    int GetBGID() const;

protected:
    void OnDestroy() override;

private:
    void OnSingletonStop(int id);
    void ApplySwitch(bool music, bool enable);

    int m_MaxCacheSoundCount = 5;
    int m_MaxPlaySoundCount = -1;
    AudioUnit* m_MainUnit = nullptr;
    std::map<std::string, int> m_SingletonSoundMap;  // name -> unit id
    bool m_IsSoundEnable = true;
    bool m_IsMusicEnable = true;
};

}  // namespace Morvik
