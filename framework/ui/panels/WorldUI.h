#pragma once
// Keeps a UI element over a point of the game world: the point is projected
// through the main scene camera and the element placed at the same viewport
// position in the UI camera's space, late in every frame in which the point
// is in a widened view, and once more after any change of target or offsets.
// Targets are objects: their transforms are placed and followed.
#include <memory>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class Camera;
}

namespace Morvik {

enum class BindMode { None = 0, Position = 1, Transform = 2 };

class WorldUIBinding {
public:
    void Set(engine::GameObject* ui, engine::Vec3 position, engine::Vec3 uiOffset, engine::Vec3 worldOffset);
    void Set(engine::GameObject* ui, engine::GameObject* worldObj, engine::Vec3 uiOffset, engine::Vec3 worldOffset);
    void SetDirty() { m_IsDirty = true; }
    void Tick();

    // Places uiTarget at p's viewport position in uiCamera's space; nothing
    // when that is where it was placed last and nothing marked it dirty.
    // Answers whether it placed.
    bool ScenePosition2UIPosition(const engine::Camera& sceneCamera, const engine::Camera& uiCamera, engine::Vec3 p,
                                  engine::Transform& uiTarget);
    // The same, then moves a placed element by offset.
    bool ScenePosition2UIPosition(const engine::Camera& sceneCamera, const engine::Camera& uiCamera, engine::Vec3 p,
                                  engine::Transform& uiTarget, engine::Vec3 offset);

    engine::Vec3 worldOffset() const { return m_WorldOffset; }
    void set_worldOffset(engine::Vec3 v) {
        m_WorldOffset = v;
        m_IsDirty = true;
    }
    engine::Vec3 uiOffset() const { return m_UIOffset; }
    void set_uiOffset(engine::Vec3 v) {
        m_UIOffset = v;
        m_IsDirty = true;
    }
    BindMode bindMode() const { return m_BindMode; }
    bool isDirty() const { return m_IsDirty; }

private:
    engine::Ref<engine::GameObject> m_TargetUI;
    engine::Ref<engine::GameObject> m_TargetObject;
    engine::Vec3 m_TargetPosition;
    engine::Vec3 m_WorldOffset;
    engine::Vec3 m_UIOffset;
    engine::Vec3 m_OldPos;
    bool m_IsDirty = false;
    BindMode m_BindMode = BindMode::None;
};

class WorldUI : public engine::Component {
public:
    WorldUI() = default;
    WorldUI(const WorldUI& other)
        : engine::Component(other),
          m_TargetUI(other.m_TargetUI),
          m_WorldOffset(other.m_WorldOffset),
          m_UIOffset(other.m_UIOffset) {}

    engine::GameObject* targetUI() const { return m_TargetUI.get(); }
    void set_targetUI(engine::GameObject* ui);
    engine::Vec3 worldOffset() const { return m_WorldOffset; }
    void set_worldOffset(engine::Vec3 v);
    engine::Vec3 uiOffset() const { return m_UIOffset; }
    void set_uiOffset(engine::Vec3 v);
    float zPos() const { return m_ViewPos.z; }
    const WorldUIBinding* binding() const { return m_Binding.get(); }

    void UpdateBinding();
    void SetDirty();
    // Within a fifth of the screen beyond every edge; depth not tested.
    bool IsWorldPositionInView(engine::Vec3 point);

    static engine::FieldTable Fields();

protected:
    virtual void OnWorldUIBinding() {}
    virtual bool IsNeedUpdate() { return false; }
    void LateUpdate() override;

    engine::Ref<engine::GameObject> m_TargetUI;
    engine::Vec3 m_WorldOffset;
    engine::Vec3 m_UIOffset;
    engine::Vec3 m_ViewPos;
    bool m_IsDirty = false;
    std::unique_ptr<WorldUIBinding> m_Binding;
};

class WorldUIBindPos : public WorldUI {
public:
    engine::Vec3 followPosition() const { return m_FollowPosition; }
    void set_followPosition(engine::Vec3 position);
    static engine::FieldTable Fields();

protected:
    bool IsNeedUpdate() override { return IsWorldPositionInView(m_FollowPosition); }
    void OnWorldUIBinding() override;

    engine::Vec3 m_FollowPosition;
};

class WorldUIBindTransform : public WorldUI {
public:
    engine::GameObject* followTransform() const { return m_FollowObject.get(); }
    void set_followTransform(engine::GameObject* follow);
    static engine::FieldTable Fields();

protected:
    bool IsNeedUpdate() override;
    void OnWorldUIBinding() override;

    engine::Ref<engine::GameObject> m_FollowObject;
};

// Registers the two bindings for templates; once is enough.
void RegisterWorldUIComponents();

}  // namespace Morvik
