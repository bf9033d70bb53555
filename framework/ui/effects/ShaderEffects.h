#pragma once
// Components that drive material parameters of UI effects, and a pair that
// swaps the mesh of a world object by name.
//   EffectMask             feeds its rectangle (root-canvas units / 100) to the
//                          clip floats of the particle renderers below it
//   SwitchAnimShaderEffect tweens the "_Radium" of a wipe material on a raw
//                          image (the shader fade between panels)
//   MeshHolder             a stored list of meshes found by name
//                          ({"asset": "MeshHolder", "meshes": [mesh, ...]})
//   MeshUpdater            puts a holder's mesh, or a material, on its object
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/scene/Drawable.h"
#include "engine/render/scene/Material.h"
#include "engine/render/scene/Mesh.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/RawImage.h"

namespace Morvik {

class IRes;
class ResLoader;

class EffectMask : public engine::Component {
public:
    EffectMask() = default;
    EffectMask(const EffectMask&) = default;

    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    static engine::FieldTable Fields() { return {}; }

protected:
    void Update() override;
};

class SwitchAnimShaderEffect : public engine::Component {
public:
    SwitchAnimShaderEffect() = default;
    SwitchAnimShaderEffect(const SwitchAnimShaderEffect& other);

    void InitEnvironment();
    // From radius 0.46 to -0.1 (the cover closes); the callback at the end.
    void FadeIn(std::function<void()> callback);
    // From -0.1 to 0.46 (the cover opens), ease in-quad.
    void FadeOut(std::function<void()> callback);

    float radium() const { return m_Radium; }
    engine::RawImage* image() const { return m_Image.get(); }
    const std::shared_ptr<engine::Material>& material() const { return m_Material; }
    void set_material(std::shared_ptr<engine::Material> material) { m_Material = std::move(material); }

    float m_FadeInDuration = 1;
    float m_FadeOutDuration = 1;

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply();

    engine::Ref<engine::RawImage> m_Image;
    std::shared_ptr<engine::Material> m_Material;
    float m_Radium = 0.5f;
    bool m_HasInit = false;
};

class MeshHolder : public engine::Asset {
public:
    explicit MeshHolder(std::string name) : engine::Asset(std::move(name)) {}
    const char* kind_name() const override { return "MeshHolder"; }

    bool isEmpty() const { return m_MeshList.empty(); }
    std::shared_ptr<engine::Mesh> Find(const std::string& name);
    void AddMesh(std::shared_ptr<engine::Mesh> mesh);
    void ClearAllMesh();
    const std::vector<std::shared_ptr<engine::Mesh>>& meshList() const { return m_MeshList; }

    // Null (logged) for a malformed description.
    static std::shared_ptr<engine::Asset> FromJson(const std::string& name, const nlohmann::json& data);

private:
    void BuildMeshMap();
    void release_content() override { ClearAllMesh(); }

    std::vector<std::shared_ptr<engine::Mesh>> m_MeshList;
    std::unique_ptr<std::map<std::string, std::shared_ptr<engine::Mesh>>> m_MeshMap;
};

class MeshUpdater : public engine::Component {
public:
    MeshUpdater() = default;
    MeshUpdater(const MeshUpdater& other);

    engine::MeshFilter* meshFilter();
    void set_mesh(std::shared_ptr<engine::Mesh> mesh);

    void SetMesh(const std::string& holderName, const std::string& meshName);
    void LoadMesh();
    void OnMeshLoadResult(bool result, IRes* res);
    // Loads the material through this component's one material loader,
    // which lets the previous material go first.
    void SetMaterial(const std::string& materialName);

    const std::shared_ptr<MeshHolder>& meshHolder() const { return m_MeshHolder; }
    ResLoader* loader() const { return m_Loader; }
    ResLoader* preLoader() const { return m_PreLoader; }
    ResLoader* materialLoader() const { return m_MaterialLoader; }

    bool m_AsyncLoad = false;

    static engine::FieldTable Fields();

protected:
    void OnDestroy() override;

private:
    void ReleaseLoaders();

    engine::MeshFilter* m_MeshFilter = nullptr;
    engine::Ref<engine::Drawable> m_Render;
    ResLoader* m_Loader = nullptr;
    ResLoader* m_PreLoader = nullptr;
    ResLoader* m_MaterialLoader = nullptr;
    std::shared_ptr<MeshHolder> m_MeshHolder;
    std::string m_MeshName;
    std::string m_MeshHolderName;
};

// The components by name for templates, and the "MeshHolder" asset kind.
void RegisterShaderEffectComponents();

}  // namespace Morvik
