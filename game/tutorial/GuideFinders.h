#pragma once
// The game's runtime parameters: SceneObjectFinder finds an active scene
// object by name or path (and optionally one of its children), and
// CustomUINodeFinder finds an active UI node anywhere by its full path,
// with no panel to name.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/guide/GuideInterfaces.h"

namespace Tallowin::Game {

// Marks the finders the game's triggers and commands take for scene objects.
class ISceneObjectFinder : public Morvik::IRuntimeParam {};

class SceneObjectFinder : public ISceneObjectFinder {
public:
    void SetParam(const Morvik::EventParams& pv) override;
    // The object at the path; with a child index of 1 or more its child at that
    // position (0 is the object itself). Null when either is missing.
    engine::GameObject* Find() const;

    const std::string& path() const { return m_Path; }
    int childIndex() const { return m_ChildIndex; }

private:
    std::string m_Path;
    int m_ChildIndex = -1;
};

class CustomUINodeFinder : public Morvik::IUINodeFinder {
public:
    void SetParam(const Morvik::EventParams& pv) override;
    engine::GameObject* FindNode(bool search) override;

    const std::string& targetUINode() const { return m_TargetUINode; }

private:
    std::string m_TargetUINode;
    engine::Ref<engine::GameObject> m_Result;
};

}  // namespace Tallowin::Game
