#pragma once
// The game's guide commands: a hole in a dark mask over a scene object that
// ends its step on a release inside it; the character's words over a UI node
// or a scene object for the length of the step; waits of game time (one with
// a screen mask); the click on plot 0 at the step's end; and a wait for any
// press, which no table may name.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Object.h"
#include "framework/core/events/Run.h"
#include "framework/guide/AbstractGuideCommand.h"
#include "framework/guide/CommandTimer.h"

namespace Morvik {
class AppLoopMgr;
class UINodeFinder;
}  // namespace Morvik

namespace Tallowin::Game {

class SceneObjectFinder;

class HighlightSceneObjectCommand : public Morvik::AbstractGuideCommand {
public:
    ~HighlightSceneObjectCommand() override;
    void SetParam(const Morvik::EventParams& pv) override;

    float highlightU() const { return m_HighlightU; }
    float highlightV() const { return m_HighlightV; }
    float yOffset() const { return m_YOffsest; }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnClickMaskHighArea(int key, const Morvik::EventParams& param);
    void UnRegister();

    std::vector<std::shared_ptr<SceneObjectFinder>> m_Finders;
    float m_HighlightU = 0;
    float m_HighlightV = 0;
    float m_YOffsest = 0;
    bool m_Registered = false;
};

// The words' three parameters after the finder: two offsets and the text.
struct CharaWords {
    engine::Vec3 m_SpinOffset;
    engine::Vec3 m_WordsOffset;
    std::string m_TmpDesc;

    // Reads positions 1 to 3; false (logged) at the first one of the wrong kind.
    bool Read(const Morvik::EventParams& pv, const char* command);
};

// The character's words at what a finder of type F finds.
template <typename F>
class CharaWordsBase : public Morvik::AbstractGuideCommand {
public:
    void SetParam(const Morvik::EventParams& pv) override;
    const CharaWords& words() const { return m_Words; }

protected:
    std::shared_ptr<F> m_Finder;
    CharaWords m_Words;
};

class CharaWordsCommand : public CharaWordsBase<Morvik::UINodeFinder> {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    bool m_NeedClose = true;
};

class CharaWordsWorldCommand : public CharaWordsBase<SceneObjectFinder> {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
};

class WaitCommand : public Morvik::AbstractGuideCommand {
public:
    void SetParam(const Morvik::EventParams& pv) override;
    float waitTime() const { return m_WaitTime; }
    bool isWaiting() const { return m_Timer.id() >= 1; }

protected:
    void OnStart() override;
    // A finished wait forgets its timer, so a later start is not ended by it.
    void OnFinish(bool forceClean) override;

private:
    float m_WaitTime = 0;
    Morvik::CommandTimer m_Timer;
};

class WaitUIMaskCommand : public WaitCommand {
protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
};

class ClickLandCommand : public Morvik::AbstractGuideCommand {
protected:
    void OnFinish(bool forceClean) override;
};

class ClickPassCommand : public Morvik::AbstractGuideCommand {
public:
    ~ClickPassCommand() override;
    void SetParam(const Morvik::EventParams& pv) override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void LeaveLoop();

    Morvik::Run<> m_Handler;
    engine::Ref<Morvik::AppLoopMgr> m_Loop;
};

}  // namespace Tallowin::Game
