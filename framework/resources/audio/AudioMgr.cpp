/*
 * Plays music and sounds through AudioUnit objects and hands out their ids, never the units
 * themselves. Each operation looks its id up again in the unit registry, because a unit may have
 * ended, been reused or been deleted since the id was given. The music unit is kept for the
 * manager's whole life, while sounds take units from the pool. Single-instance sounds are also
 * tracked by name, and a stop listener removes the entry when the unit lets go of its clip.
 */
#include "framework/resources/audio/AudioMgr.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Preferences.h"
#include "framework/core/log/Log.h"
#include "framework/resources/audio/AudioUnit.h"

namespace Morvik {

void AudioMgr::OnSingletonInit() {
    engine::register_audio_asset_types();
    // A switch that was never stored reads as 1, so it starts on.
    m_IsSoundEnable = engine::Preferences::get_int(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = engine::Preferences::get_int(MUSIC_STATE_RECORD_KEY, 1) > 0;
    ObjectPool<AudioUnit>* pool = ObjectPool<AudioUnit>::S();
    pool->set_maxCreateCount(0);  // no limit until one is set
    pool->Init(m_MaxCacheSoundCount, 1);
    m_MainUnit = AudioUnit::Allocate();
    if (!m_MainUnit) m_MainUnit = new AudioUnit();
    // Keeps Release from putting the music unit into the pool: it is cleaned and stays ready for
    // the next track.
    m_MainUnit->set_usedCache(false);
}

void AudioMgr::OnDestroy() {
    // The runtime is ending: the timers and loaders of the units go with it.
    AudioUnit::ForgetAll();
    // ForgetAll has already emptied the unit if it was registered, so its destructor finds no
    // listener, timer or source to act on.
    delete m_MainUnit;
    m_MainUnit = nullptr;
    m_SingletonSoundMap.clear();
}

void AudioMgr::ApplySwitch(bool music, bool enable) {
    engine::AudioSource* musicSource = m_MainUnit ? m_MainUnit->audioSource() : nullptr;
    for (engine::AudioSource* source : game_object()->get_components<engine::AudioSource>()) {
        // With music true this picks the music unit's source, otherwise all the others. Sources of
        // idle units must be switched too, because SetAudio applies its enabled flag just to a
        // source it creates. Before the first track there is no music source, and the flag is
        // applied when one is made.
        if ((source == musicSource) == music) source->set_enabled(enable);
    }
}

void AudioMgr::set_isSoundEnable(bool enable) {
    if (enable == m_IsSoundEnable) return;
    m_IsSoundEnable = enable;
    engine::Preferences::set_int(SOUND_STATE_RECORD_KEY, enable ? 1 : 0);
    engine::Preferences::save();  // a switch must survive a crash as well as a quit
    ApplySwitch(false, enable);
}

void AudioMgr::set_isMusicEnable(bool enable) {
    if (enable == m_IsMusicEnable) return;
    m_IsMusicEnable = enable;
    engine::Preferences::set_int(MUSIC_STATE_RECORD_KEY, enable ? 1 : 0);
    engine::Preferences::save();
    ApplySwitch(true, enable);
}

void AudioMgr::set_maxPlaySoundCount(int count) {
    if (count == m_MaxPlaySoundCount) return;
    m_MaxPlaySoundCount = count;
    // The cache size follows upwards only: from 5, a count of 8 makes it 8, while a count of 3
    // leaves it at 5.
    if (m_MaxCacheSoundCount < count) m_MaxCacheSoundCount = count;
    ObjectPool<AudioUnit>::S()->set_maxCreateCount(count);
}

int AudioMgr::PlayBg(const std::string& name, bool loop, Run<int> callBack, int /*customEventID*/) {
    if (!m_MainUnit) return -1;
    int id = m_MainUnit->SetAudio(game_object(), name, loop, m_IsMusicEnable);
    if (AudioUnit* unit = AudioUnit::GetAudioUnitByID(id)) unit->SetOnFinishListener(std::move(callBack));
    // Read again from the unit, since a load that failed at once has already reset the id to -1.
    return m_MainUnit->id();
}

int AudioMgr::PlaySound(const std::string& name, bool loop, Run<int> callBack, int /*customEventID*/) {
    if (name.empty()) return -1;
    AudioUnit* unit = AudioUnit::Allocate();
    if (!unit) return -1;
    int id = unit->SetAudio(game_object(), name, loop, m_IsSoundEnable);
    // SetAudio may have released the unit already (a clip that failed at once).
    AudioUnit* live = AudioUnit::GetAudioUnitByID(id);
    if (!live) return -1;
    live->SetOnFinishListener(std::move(callBack));
    return id;
}

int AudioMgr::PlaySoundShoot(const std::string& name) {
    auto it = m_SingletonSoundMap.find(name);
    if (it != m_SingletonSoundMap.end()) {
        // While the clip is still loading, PlayShoot does nothing and the sound is heard once,
        // when the load completes.
        if (AudioUnit* unit = AudioUnit::GetAudioUnitByID(it->second)) {
            unit->PlayShoot();
            return unit->id();
        }
    }
    return PlaySoundSingleton(name, false);
}

int AudioMgr::PlaySoundSingleton(const std::string& name, bool replace) {
    auto it = m_SingletonSoundMap.find(name);
    if (it != m_SingletonSoundMap.end()) {
        if (!replace) return -1;
        int old = it->second;
        // The entry goes before the release, whose stop listener then finds nothing to remove. The
        // id is copied first because erasing invalidates the iterator.
        m_SingletonSoundMap.erase(it);
        if (AudioUnit* unit = AudioUnit::GetAudioUnitByID(old)) unit->Release();
    }
    int id = PlaySound(name, false, nullptr);
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return -1;
    // Set after PlaySound, because SetAudio clears the listeners of the unit it starts.
    unit->SetOnStopListener(Run<int>(this, &AudioMgr::OnSingletonStop));
    m_SingletonSoundMap[name] = id;
    return id;
}

void AudioMgr::OnSingletonStop(int id) {
    // The unit can still be found here, with its name, because CleanResources calls the stop
    // listener before it unregisters the unit.
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) {
        Log::e("WTF! Not Impossible.");
        return;
    }
    auto it = m_SingletonSoundMap.find(unit->audioName());
    // Comparing the id keeps a unit that stops late from removing the entry of a newer one with
    // the same name.
    if (it != m_SingletonSoundMap.end() && it->second == id) m_SingletonSoundMap.erase(it);
}

bool AudioMgr::Pause(int id) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->Pause();
    return true;
}

bool AudioMgr::Resume(int id) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->Resume();
    return true;
}

bool AudioMgr::Stop(int id) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->Stop();
    return true;
}

bool AudioMgr::SetVolume(int id, float volume) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->SetVolume(volume);
    return true;
}

bool AudioMgr::SetPitch(int id, float pitch) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->SetPitch(pitch);
    return true;
}

bool AudioMgr::SetOnFinishListener(int id, Run<int> listener) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->SetOnFinishListener(std::move(listener));
    return true;
}

// -1 as well while the music unit has no track.
int AudioMgr::GetBGID() const { return m_MainUnit ? m_MainUnit->id() : -1; }

}  // namespace Morvik
