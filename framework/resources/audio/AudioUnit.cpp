/*
 * Runs one sound from load to end. SetAudio gives the unit a new id and starts the loader,
 * OnLoaderFinish takes the clip, and PlayAudioClip starts the source together with the timer that
 * ends the sound. A sound that does not loop is then released, which cleans the unit and returns
 * it to the pool, unless it is the music unit. Listeners and loader callbacks can release the unit
 * in the middle of a method, so the code afterwards asks the static id map whether the id still
 * names this unit before it touches any member.
 */
#include "framework/resources/audio/AudioUnit.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/Timer.h"
#include "framework/resources/model/ResLoader.h"

namespace Morvik {
namespace {

constexpr float kEndMargin = 0.2f;

double RealNow() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->clock().realtime_since_startup() : 0;
}

}  // namespace

AudioUnit::~AudioUnit() { CleanResources(); }

AudioUnit* AudioUnit::Allocate() { return ObjectPool<AudioUnit>::S()->Allocate(); }

AudioUnit* AudioUnit::GetAudioUnitByID(int id) {
    auto it = s_AudioUnitMap.find(id);
    return it == s_AudioUnitMap.end() ? nullptr : it->second;
}

std::vector<AudioUnit*> AudioUnit::Registered() {
    std::vector<AudioUnit*> units;
    for (const auto& [id, unit] : s_AudioUnitMap) units.push_back(unit);
    return units;
}

float AudioUnit::GetAudioClipLength(const engine::AudioClip& clip) {
    return static_cast<float>(clip.length()) + kEndMargin;
}

void AudioUnit::ForgetAll() {
    // The loop works on a local copy, so the shared map is already empty while loaders and units
    // are recycled.
    std::map<int, AudioUnit*> units = std::move(s_AudioUnitMap);
    s_AudioUnitMap.clear();
    for (auto& [id, unit] : units) {
        unit->m_ID = -1;
        unit->m_TimeItemID = -1;  // its timer goes with the runtime's timer
        // Listeners are dropped without being called, so no stop or finish is reported for these
        // units.
        unit->m_OnStopListener = nullptr;
        unit->m_OnFinishListener = nullptr;
        unit->m_Source.reset();
        unit->m_AudioClip.reset();
        unit->m_Name.clear();
        if (ResLoader* loader = unit->m_Loader) {
            // The pointer is cleared first, so that a cleanup during recycling cannot hand the
            // same loader back twice.
            unit->m_Loader = nullptr;
            loader->Recycle2Cache();
        }
        if (unit->m_UsedCache) ObjectPool<AudioUnit>::S()->Recycle(unit);
    }
}

engine::AudioSource* AudioUnit::audioSource() const { return m_Source.get(); }

void AudioUnit::SetVolume(float volume) {
    if (engine::AudioSource* source = m_Source.get()) source->set_volume(volume);
}

void AudioUnit::SetPitch(float pitch) {
    if (engine::AudioSource* source = m_Source.get()) source->set_pitch(pitch);
}

void AudioUnit::Recycle2Cache() { ObjectPool<AudioUnit>::S()->Recycle(this); }

int AudioUnit::SetAudio(engine::GameObject* root, const std::string& name, bool loop, bool enabled) {
    // A released unit has an empty name, so the same track can be started again after a stop.
    if (name.empty() || name == m_Name || !root) return m_ID;
    if (!m_Source.get()) {
        engine::AudioSource* source = root->add_component<engine::AudioSource>();
        if (!enabled) source->set_enabled(false);
        m_Source = source;
    }

    // The new loader takes its references before the old one lets go, so a
    // clip both use stays loaded.
    ResLoader* oldLoader = m_Loader;
    // Hides the old loader from CleanResources, which would otherwise recycle it before the new
    // one has its references. The cleanup still calls the stop listener of the previous sound,
    // with its old id.
    m_Loader = nullptr;
    CleanResources();
    // Ids start at 1 and are not reused, so a kept id cannot come to mean a later sound.
    m_ID = ++s_NextID;
    s_AudioUnitMap[m_ID] = this;

    ResLoader* loader = ResLoader::Allocate("AudioUnit");
    m_Loader = loader;
    // Loop flag, name, id and map entry must all be in place before LoadAsync, since the
    // completion may run inside that call and reads them.
    m_IsLoop = loop;
    m_Name = name;
    loader->Add2Load(name);
    if (oldLoader) oldLoader->Recycle2Cache();
    // The completion listener is the loader's last act, so the unit may let
    // go of the loader inside it (a failed load releases the unit).
    const int id = m_ID;
    loader->LoadAsync([this, id] { OnLoaderFinish(id); });
    // The unit may have been released (and even dropped by the pool) by now.
    return GetAudioUnitByID(id) == this ? id : -1;
}

void AudioUnit::OnLoaderFinish(int id) {
    // Drops a completion that belongs to an earlier clip, or that comes after the unit was
    // released.
    if (m_ID != id || !m_Loader) return;
    // A bundle clip's loader holds the bundle first: take the clip by its name.
    IRes* res = nullptr;
    for (IRes* held : m_Loader->resArray())
        if (held && held->name() == m_Name) res = held;
    if (!res || !eResState::isReady(res->resState())) {
        Release();
        return;
    }
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(res->asset());
    if (!clip) {
        Log::e("Asset Is Invalid AudioClip:" + m_Name);
        Release();
        return;
    }
    m_AudioClip = std::move(clip);
    PlayAudioClip();
}

void AudioUnit::PostEndTimer(float delay, int repeat) {
    Timer* timer = Timer::S();
    if (!timer) return;
    // The due time is kept beside the timer id because Pause needs it to work out how much of the
    // sound is left.
    m_TimeItemDue = timer->currentUnScaleTime() + delay;
    m_TimeItemID = timer->Post2Really(Run<int>(this, &AudioUnit::OnSoundPlayFinish), delay, repeat);
}

void AudioUnit::PlayAudioClip() {
    engine::AudioSource* source = m_Source.get();
    if (!source || !m_AudioClip) {
        Release();
        return;
    }
    source->set_clip(m_AudioClip);
    source->set_loop(m_IsLoop);
    // A repeat of -1 keeps the timer firing for a loop, and 1 fires it once. A clip of 3 s reports
    // its end after 3.2 s.
    PostEndTimer(GetAudioClipLength(*m_AudioClip), m_IsLoop ? -1 : 1);
    // A disabled source plays nothing, but its sound still ends by the timer.
    if (source->enabled()) source->play();
}

void AudioUnit::PlayShoot() {
    if (!m_AudioClip) return;  // still loading
    if (m_TimeItemID >= 0) {
        // Without the cancel, the first timer would end the sound during the new shot. A 3 s clip
        // shot again at 2 s now ends at 5.2 s instead of 3.2 s.
        if (Timer* timer = Timer::S()) timer->Cancel(m_TimeItemID);
    }
    PostEndTimer(GetAudioClipLength(*m_AudioClip), m_IsLoop ? -1 : 1);
    if (engine::AudioSource* source = m_Source.get(); source && source->enabled()) source->play_one_shot(m_AudioClip);
}

void AudioUnit::OnSoundPlayFinish(int /*tick*/) {
    const int id = m_ID;
    if (m_IsLoop && m_AudioClip) {
        // The timer has moved its next due time on by one length.
        if (Timer* timer = Timer::S()) m_TimeItemDue = timer->currentUnScaleTime() + GetAudioClipLength(*m_AudioClip);
    }
    ++m_PlayCount;
    if (m_OnFinishListener) {
        // Called through a copy, because a listener that stops the unit clears the member while
        // the call is still running.
        Run<int> listener = m_OnFinishListener;
        listener(id);
        // The listener may have stopped this unit (and the pool may have dropped it).
        if (GetAudioUnitByID(id) != this) return;
    }
    if (m_CustomEventID > 0) EventSystem::S()->Send(m_CustomEventID, EventParams{this});
    if (!m_IsLoop) Release();
}

void AudioUnit::Pause() {
    if (m_IsPause) return;
    m_LeftDelayTime = -1;
    if (m_TimeItemID > 0) {
        // A timer due at 103.2 and paused at 101.0 leaves 2.2 s; one already overdue leaves 0 and
        // fires soon after Resume. The value stays -1 when no timer was pending, as during a load,
        // and Resume then posts none.
        m_LeftDelayTime = static_cast<float>(std::max(0.0, m_TimeItemDue - RealNow()));
        if (Timer* timer = Timer::S()) timer->Cancel(m_TimeItemID);
        m_TimeItemID = -1;
    }
    m_IsPause = true;
    if (engine::AudioSource* source = m_Source.get(); source && source->enabled()) source->pause();
}

void AudioUnit::Resume() {
    if (!m_IsPause) return;
    if (m_LeftDelayTime >= 0) {
        if (Timer* timer = Timer::S()) {
            const int id = m_ID;
            m_TimeItemDue = timer->currentUnScaleTime() + m_LeftDelayTime;
            // The rest of the interrupted round runs as a single shot. A loop then needs a new
            // repeating timer at the full clip length, which the callback posts if the unit is
            // still alive.
            m_TimeItemID = timer->Post2Really(
                [this, id](int tick) {
                    m_TimeItemID = -1;
                    OnSoundPlayFinish(tick);
                    if (GetAudioUnitByID(id) != this) return;
                    if (m_IsLoop && m_AudioClip) PostEndTimer(GetAudioClipLength(*m_AudioClip), -1);
                },
                m_LeftDelayTime, 1);
        }
        m_LeftDelayTime = -1;
    }
    m_IsPause = false;
    if (engine::AudioSource* source = m_Source.get(); source && source->enabled()) source->unpause();
}

void AudioUnit::Release() {
    // A unit already in the pool is left alone, so a second release does nothing.
    if (m_IsCache) return;
    CleanResources();
    if (!m_UsedCache) return;
    // Copied before recycling, because the pool may delete this unit and no member may be read
    // after that.
    engine::Ref<engine::AudioSource> source = m_Source;
    // A full pool refuses (and deletes) the unit: its source goes too.
    if (!ObjectPool<AudioUnit>::S()->Recycle(this)) {
        if (engine::AudioSource* s = source.get()) engine::GameObject::destroy(s);
    }
}

void AudioUnit::Unregister() {
    if (m_ID >= 0) {
        auto it = s_AudioUnitMap.find(m_ID);
        // Removes the entry only if it still points to this unit.
        if (it != s_AudioUnitMap.end() && it->second == this) s_AudioUnitMap.erase(it);
    }
    m_ID = -1;
}

void AudioUnit::CleanResources() {
    if (m_OnStopListener) {
        // Runs before anything is cleared, so the listener can still look the unit up by id and
        // read its name.
        Run<int> listener = m_OnStopListener;
        listener(m_ID);
    }
    Unregister();
    m_Name.clear();
    m_IsPause = false;
    m_OnFinishListener = nullptr;
    // With the listeners, id and loader cleared, another run from OnCacheReset or the destructor
    // reports and releases nothing twice.
    m_OnStopListener = nullptr;
    m_LeftDelayTime = -1;
    m_PlayCount = 0;
    m_CustomEventID = -1;
    if (m_TimeItemID > 0) {
        if (Timer* timer = Timer::S()) timer->Cancel(m_TimeItemID);
    }
    m_TimeItemID = -1;
    if (engine::AudioSource* source = m_Source.get()) {
        if (m_AudioClip && source->clip() == m_AudioClip) {
            if (source->enabled()) source->stop();
            source->set_clip(nullptr);
        }
        // The source stays with the unit for its next clip, which must not inherit this one's
        // volume and pitch.
        source->set_volume(1);
        source->set_pitch(1);
    }
    m_AudioClip.reset();
    if (ResLoader* loader = m_Loader) {
        m_Loader = nullptr;
        loader->Recycle2Cache();
    }
}

}  // namespace Morvik
