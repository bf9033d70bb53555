#pragma once
// Commands that wait: DelayCommand (some seconds of game time) and
// PlayAudioCommand (a sound, optionally until it ends). A sound is named by
// its plain name only: table text never reaches the resource layer as a
// path, a URL or another resource kind.
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "framework/guide/AbstractGuideCommand.h"
#include "framework/guide/CommandTimer.h"

namespace Morvik {

class AudioMgr;

class DelayCommand : public AbstractGuideCommand {
public:
    void SetParam(const EventParams& pv) override;
    float delay() const { return m_Delay; }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    CommandTimer m_Timer;
    float m_Delay = 0;
};

class PlayAudioCommand : public AbstractGuideCommand {
public:
    ~PlayAudioCommand() override;
    void SetParam(const EventParams& pv) override;
    // Not empty, no resource-kind prefix, no folder parts.
    static bool IsPlainSoundName(std::string_view name);

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void StopSound();

    std::string m_AudioName;
    bool m_FinishStep = false;
    int m_AudioID = -1;
    engine::Ref<AudioMgr> m_Audio;
};

}  // namespace Morvik
