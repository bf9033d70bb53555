#pragma once
// One playing sound of the audio manager: an audio source on the manager's
// object and a loader for its clip. Units are pooled; a unit gets a new id
// each time it starts a clip, so an id a caller keeps stops naming it once
// the sound ended or was stopped.
//
// The end of a sound is a real-time timer of the clip's length plus 0.2 s
// (repeating for a loop), not a watch on the source, so a sound that is
// switched off still ends on time. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/core/events/Run.h"
#include "framework/core/pools/ObjectPool.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Morvik {

class ResLoader;

class AudioUnit final : public ICacheAble, public ICacheType {
public:
    AudioUnit() = default;
    ~AudioUnit() override;
    AudioUnit(const AudioUnit&) = delete;
    AudioUnit& operator=(const AudioUnit&) = delete;

    // From the unit pool; null when its creation limit is reached.
    static AudioUnit* Allocate();
    // The registered (playing or loading) unit of that id, or null.
    static AudioUnit* GetAudioUnitByID(int id);
    // Every registered unit, by ascending id.
    static std::vector<AudioUnit*> Registered();
    // The clip's length plus the 0.2 s after which its end is reported.
    static float GetAudioClipLength(const engine::AudioClip& clip);
    // The manager is going with its runtime: every registered unit lets go
    // of its timer, loader and source without touching them.
    static void ForgetAll();

    int id() const { return m_ID; }
    const std::string& audioName() const { return m_Name; }
    int playCount() const { return m_PlayCount; }
    bool isLoop() const { return m_IsLoop; }
    bool isPause() const { return m_IsPause; }
    bool usedCache() const { return m_UsedCache; }
    // Stores false whatever it is given (only the music unit is made so).
    void set_usedCache(bool) { m_UsedCache = false; }
    int customEventID() const { return m_CustomEventID; }
    // Stores -1 whatever it is given.
    void set_customEventID(int) { m_CustomEventID = -1; }
    engine::AudioSource* audioSource() const;
    const std::shared_ptr<engine::AudioClip>& audioClip() const { return m_AudioClip; }

    void SetOnFinishListener(Run<int> listener) { m_OnFinishListener = std::move(listener); }
    void SetOnStopListener(Run<int> listener) { m_OnStopListener = std::move(listener); }
    void SetVolume(float volume);
    void SetPitch(float pitch);

    // Starts loading name and then plays it on a source of root (disabled
    // when enabled is false). The name it already plays, or an empty one,
    // changes nothing. Answers the unit's id, or -1 when it is not playing.
    int SetAudio(engine::GameObject* root, const std::string& name, bool loop, bool enabled);
    // The loaded clip once more over itself, restarting the end timer.
    void PlayShoot();
    void Pause();
    void Resume();
    void Stop() { Release(); }
    void Release();

    void OnCacheReset() override { CleanResources(); }
    bool cacheFlag() const override { return m_IsCache; }
    void set_cacheFlag(bool flag) override { m_IsCache = flag; }
    void Recycle2Cache() override;

private:
    void OnLoaderFinish(int id);
    void PlayAudioClip();
    void PostEndTimer(float delay, int repeat);
    void OnSoundPlayFinish(int tick);
    void CleanResources();
    void Unregister();

    static inline std::map<int, AudioUnit*> s_AudioUnitMap;
    static inline int s_NextID = 0;

    int m_ID = -1;
    ResLoader* m_Loader = nullptr;
    engine::Ref<engine::AudioSource> m_Source;
    std::string m_Name;
    bool m_IsLoop = false;
    std::shared_ptr<engine::AudioClip> m_AudioClip;
    int m_TimeItemID = 0;
    double m_TimeItemDue = 0;  // real time at which the pending timer fires
    bool m_UsedCache = true;
    bool m_IsCache = false;
    Run<int> m_OnFinishListener;
    Run<int> m_OnStopListener;
    bool m_IsPause = false;
    float m_LeftDelayTime = -1;
    int m_PlayCount = 0;
    int m_CustomEventID = -1;
};

}  // namespace Morvik
