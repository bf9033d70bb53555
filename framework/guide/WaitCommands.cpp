/*
 * Implements two commands that end some time after they start: one posts a timer, the other plays
 * a sound. Both callbacks hold the command by weak pointer, so a pending one neither keeps it
 * alive nor reaches it once destroyed. OnFinish cancels the timer or stops the sound.
 */
#include "framework/guide/WaitCommands.h"

#include "engine/platform/RelativePath.h"
#include "framework/core/helpers/Helper.h"
#include "framework/core/log/Log.h"
#include "framework/guide/GuideInterfaces.h"
#include "framework/resources/audio/AudioMgr.h"

namespace Morvik {

void DelayCommand::SetParam(const EventParams& pv) {
    if (pv.empty()) return;
    const std::string* text = guide_param::Text(pv, 0);
    m_Delay = text ? Helper::String2Float(*text) : 0.0f;
}

void DelayCommand::OnStart() {
    std::weak_ptr<AbstractGuideCommand> weak = weak_from_this();
    m_Timer.Post(m_Delay, [weak] {
        if (auto self = weak.lock()) self->FinishStep();
    });
}

void DelayCommand::OnFinish(bool) { m_Timer.Cancel(); }

PlayAudioCommand::~PlayAudioCommand() { StopSound(); }

bool PlayAudioCommand::IsPlainSoundName(std::string_view name) {
    if (name.empty() || !engine::is_safe_relative_path(name, {.one_segment = true})) return false;
    // ':' ends every resource-kind prefix ("NetText:", "LocalMusic:", URLs).
    for (char c : name)
        if (c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

void PlayAudioCommand::SetParam(const EventParams& pv) {
    if (pv.empty()) {
        Log::w("PlayAudioCommand Init With Invalid Param.");
        return;
    }
    const std::string* name = guide_param::Text(pv, 0);
    m_AudioName = name ? *name : std::string();
    const std::string* flag = guide_param::Text(pv, 1);
    // Without a true second parameter the sound's end does not finish the step.
    m_FinishStep = flag && Helper::String2Bool(*flag);
}

// Reached from both OnFinish and the destructor; after the first call the id is -1, so a second
// one stops nothing.
void PlayAudioCommand::StopSound() {
    const int id = m_AudioID;
    m_AudioID = -1;  // before the stop, whose end report is then not taken for the sound's end
    if (id >= 1)
        if (AudioMgr* audio = m_Audio.get()) audio->Stop(id);
}

void PlayAudioCommand::OnStart() {
    if (!IsPlainSoundName(m_AudioName)) {
        Log::e("PlayAudioCommand Refuse Sound Name:" + m_AudioName);
        return;
    }
    AudioMgr* audio = AudioMgr::S();
    if (!audio) return;
    m_Audio = audio;
    std::weak_ptr<AbstractGuideCommand> weak = weak_from_this();
    m_AudioID = audio->PlaySound(m_AudioName, false, Run<int>([weak](int id) {
                                     // weak_from_this gives the base type, hence the cast; a null
                                     // pointer stays null through it and is caught by the test
                                     // below.
                                     auto self = std::static_pointer_cast<PlayAudioCommand>(weak.lock());
                                     // An end of an earlier sound (or of the stop below) is not this one's.
                                     if (!self || self->m_AudioID != id) return;
                                     self->m_AudioID = -1;
                                     if (self->m_FinishStep) self->FinishStep();
                                 }),
                                 -1);
}

void PlayAudioCommand::OnFinish(bool) { StopSound(); }

}  // namespace Morvik
