#pragma once
// Mesh modifiers for UI graphics (see engine/ui/canvas/MeshEffect.h): a mirrored
// image that needs only half (or a quarter) of its picture in the atlas,
// letter spacing for texts, a quad stretched over four corner points, a grid
// test mesh and an invisible hit area.
// The vertex stream is the graphic's triangles in order, six vertices per
// quad (corners 0, 1, 2, then 2, 3, 0).
#include <memory>
#include <vector>

#include "engine/render/scene/Mesh.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/MeshEffect.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/pools/ObjectPool.h"

enum class MirrorType { Horizontal = 0, Vertical = 1, Quarter = 2 };

class MirrorImage : public engine::BaseMeshEffect {
public:
    // A pooled holder of one vertex list, taken for one mesh rebuild.
    class MyUIVertex : public Morvik::ICacheAble {
    public:
        std::vector<engine::UIVertex> uiVertex;
        void OnCacheReset() override {}
        bool cacheFlag() const override { return m_CacheFlag; }
        void set_cacheFlag(bool flag) override { m_CacheFlag = flag; }

    private:
        bool m_CacheFlag = false;
    };

    MirrorImage() = default;
    MirrorImage(const MirrorImage& other) : engine::BaseMeshEffect(other), m_MirrorType(other.m_MirrorType) {}

    MirrorType mirrorType() const { return m_MirrorType; }
    void set_mirrorType(MirrorType type);
    engine::Transform* rectTransform();

    void ModifyMesh(engine::VertexHelper& vh) override;
    // The native size of the sprite, doubled along the mirrored axes.
    void SetNativeSize();

    static engine::FieldTable Fields();

private:
    void DrawSimple(std::vector<engine::UIVertex>& output, int count) const;
    void SimpleScale(const engine::Rect& rect, std::vector<engine::UIVertex>& output, int count) const;
    static void ExtendCapacity(std::vector<engine::UIVertex>& verts, int addCount);
    static void MirrorVerts(const engine::Rect& rect, std::vector<engine::UIVertex>& verts, int count,
                            bool isHorizontal);

    MirrorType m_MirrorType = MirrorType::Horizontal;
    engine::Transform* m_RectTransform = nullptr;
};

class TextSpacing : public engine::BaseMeshEffect {
public:
    TextSpacing() = default;
    TextSpacing(const TextSpacing&) = default;

    float textSpacing() const { return _textSpacing; }
    void set_textSpacing(float spacing) {
        _textSpacing = spacing;
        set_vertices_dirty();
    }
    void ModifyMesh(engine::VertexHelper& vh) override;

    static engine::FieldTable Fields();

private:
    float _textSpacing = 1;
};

namespace Morvik {

// The graphic's quad stretched over four points: lower-left, upper-left,
// upper-right, lower-right.
class UIMeshModify : public engine::BaseMeshEffect {
public:
    UIMeshModify() = default;
    UIMeshModify(const UIMeshModify&) = default;

    const std::vector<engine::Vec3>& bindPos() const { return m_BindPos; }
    void set_bindPos(std::vector<engine::Vec3> points) {
        m_BindPos = std::move(points);
        set_vertices_dirty();
    }
    void ModifyMesh(engine::VertexHelper& vh) override;

    static engine::FieldTable Fields();

private:
    std::vector<engine::Vec3> m_BindPos;
    bool m_IsDebug = false;  // kept for templates; it changes nothing
};

// A grid of m_CountX by m_CountY white cells over the image, rebuilt every frame.
class TestMeshEffect : public engine::BaseMeshEffect {
public:
    TestMeshEffect() = default;
    TestMeshEffect(const TestMeshEffect& other);

    void ModifyMesh(engine::VertexHelper& vh) override;
    const std::vector<engine::UIVertex>* vertexList() const { return m_VertexList.get(); }

    int m_CountX = 10;
    int m_CountY = 10;
    float Y = 0;
    engine::Vec3 apex;

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildVertexList(const std::vector<engine::UIVertex>& raw);

    engine::Image* m_Image = nullptr;
    std::unique_ptr<std::vector<engine::UIVertex>> m_VertexList;
    // Settings that nothing reads.
    engine::Vec3 m_RightBottomPos;
    float theta = 0;
    float rho = 0;
};

// An invisible graphic that only takes pointer hits over its rectangle.
class RaycastArea : public engine::Graphic {
public:
    RaycastArea() = default;
    RaycastArea(const RaycastArea&) = default;

    // Draws nothing; each rebuild moves the object to layer 10.
    void draw(engine::UiPainter& painter) const override;
    void populate_mesh(engine::VertexHelper& vh) const override;
};

// The mesh modifiers, the raycast area, the toolkit's design image and the
// link text, by name for templates; safe to call again.
void RegisterMeshModifierComponents();

}  // namespace Morvik
