/*
 * Holds visual helpers for UI objects: a clip rectangle for particles, a shader-driven fade and a
 * mesh that can be swapped by name. The fade tweens only change a number, which Update copies into
 * the material each frame. MeshUpdater loads a MeshHolder through a ResLoader, keeps the previous
 * loader until the new result arrives, and looks up its mesh by name in the holder.
 * RegisterShaderEffectComponents makes the components and the holder's JSON format known to the
 * engine.
 */
#include "framework/ui/effects/ShaderEffects.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/resources/AssetDecoder.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/log/Log.h"
#include "framework/resources/model/IRes.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {

void EffectMask::Update() {
    UIMgr* mgr = UIMgr::Live();
    UIRoot* root = mgr ? mgr->uiRoot() : nullptr;
    engine::Camera* camera = root ? root->uiCamera() : nullptr;
    engine::Canvas* canvas = root ? root->rootCanvas() : nullptr;
    if (!camera || !canvas) return;  // no conversion: the last values stay
    // The rectangle is relative to this object, so its position is taken from world to screen to
    // root canvas space first. With p = (200, 10) and a local rect at (-50, -20) sized 100 by 40,
    // the bounds are 150 to 250 and -10 to 30, and the shader gets 1.5, 2.5, -0.1 and 0.3.
    const engine::Vec3 screen = camera->world_to_screen_point(transform().position());
    const engine::Vec2 p = engine::screen_point_to_local_point(canvas->transform(), screen.xy());
    const engine::Rect r = transform().rect();
    minX = r.x + p.x;
    minY = r.y + p.y;
    maxX = minX + r.width;
    maxY = minY + r.height;
    // Collected anew each frame, so particle systems added later under this object are clipped
    // too.
    std::vector<engine::Drawable*> renderers = game_object()->get_components_in_children<engine::Drawable>();
    for (engine::Drawable* d : renderers) {
        if (!d->is_particle_system() || !d->material()) continue;
        engine::Material& m = *d->material();
        m.set_float("_MinX", minX / 100);
        m.set_float("_MinY", minY / 100);
        m.set_float("_MaxX", maxX / 100);
        m.set_float("_MaxY", maxY / 100);
    }
}

// Gives the copy its own material; a shared one would make both objects show whichever _Radium was
// written last. m_HasInit is not copied, so the copy still runs its own InitEnvironment.
SwitchAnimShaderEffect::SwitchAnimShaderEffect(const SwitchAnimShaderEffect& other)
    : engine::Component(other),
      m_FadeInDuration(other.m_FadeInDuration),
      m_FadeOutDuration(other.m_FadeOutDuration),
      m_Image(other.m_Image),
      m_Material(other.m_Material ? std::make_shared<engine::Material>(*other.m_Material) : nullptr),
      m_Radium(other.m_Radium) {}

void SwitchAnimShaderEffect::InitEnvironment() {
    // Awake and both fades call this, so a fade started before Awake still finds its image. An
    // image bound in the template is kept.
    if (m_HasInit) return;
    m_HasInit = true;
    if (!m_Image) m_Image = engine::Ref<engine::RawImage>(game_object()->get_component<engine::RawImage>());
}

void SwitchAnimShaderEffect::Awake() {
    InitEnvironment();
    Apply();
}

void SwitchAnimShaderEffect::Update() { Apply(); }

void SwitchAnimShaderEffect::Apply() {
    // Writes the value before handing the material to the image. A null material is handed over as
    // well, which clears the one on the image.
    if (m_Material) m_Material->set_float("_Radium", m_Radium);
    if (engine::RawImage* image = m_Image.get()) image->set_material(m_Material);
}

void SwitchAnimShaderEffect::FadeIn(std::function<void()> callback) {
    InitEnvironment();
    // Sets the start value at once, so an Apply that comes before the tween's first step does not
    // draw the old radius.
    m_Radium = 0.46f;
    auto t = engine::tween::value(0.46f, -0.1f, m_FadeInDuration, [this](float v) { m_Radium = v; });
    // Ties the tween to this component, whose pointer the setter lambda holds.
    t->set_target(this);
    t->on_complete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void SwitchAnimShaderEffect::FadeOut(std::function<void()> callback) {
    InitEnvironment();
    m_Radium = -0.1f;
    auto t = engine::tween::value(-0.1f, 0.46f, m_FadeOutDuration, [this](float v) { m_Radium = v; });
    // InQuad starts slowly: at half the duration the eased progress is 0.25, so the value is -0.1
    // + 0.56 * 0.25 = 0.04. FadeIn sets no ease of its own.
    t->set_ease(engine::Ease::InQuad).set_target(this);
    t->on_complete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

namespace {

// A material written into the template: {"shader": ..., "properties": {...}}.
bool read_material(SwitchAnimShaderEffect& effect, const nlohmann::json& value, std::string& error) {
    // An explicit null is valid and removes the material. The failing paths below set the error
    // and leave the effect's material as it was.
    if (value.is_null()) {
        effect.set_material(nullptr);
        return true;
    }
    if (!value.is_object()) {
        error = "expected a material object";
        return false;
    }
    auto material = engine::Material::from_json("SwitchAnimShaderEffect", value);
    if (!material) {
        error = "not a material";
        return false;
    }
    effect.set_material(std::move(material));
    return true;
}

}  // namespace

engine::FieldTable SwitchAnimShaderEffect::Fields() {
    return {engine::field("m_Image", &SwitchAnimShaderEffect::m_Image),
            engine::custom<SwitchAnimShaderEffect>("m_Material", read_material),
            engine::field("m_FadeInDuration", &SwitchAnimShaderEffect::m_FadeInDuration),
            engine::field("m_FadeOutDuration", &SwitchAnimShaderEffect::m_FadeOutDuration),
            engine::field("m_Radium", &SwitchAnimShaderEffect::m_Radium)};
}

std::shared_ptr<engine::Mesh> MeshHolder::Find(const std::string& name) {
    if (name.empty() || m_MeshList.empty()) return nullptr;
    // The map is built at the first lookup, since FromJson fills only the list. Later AddMesh
    // calls update both, so it needs no rebuild.
    if (!m_MeshMap) BuildMeshMap();
    auto it = m_MeshMap->find(name);
    return it == m_MeshMap->end() ? nullptr : it->second;
}

// A name the list repeats finds its first mesh, as AddMesh would have kept it.
void MeshHolder::BuildMeshMap() {
    m_MeshMap = std::make_unique<std::map<std::string, std::shared_ptr<engine::Mesh>>>();
    for (const auto& mesh : m_MeshList)
        if (mesh) m_MeshMap->emplace(mesh->name(), mesh);
}

void MeshHolder::AddMesh(std::shared_ptr<engine::Mesh> mesh) {
    if (!mesh) return;
    if (!m_MeshMap) {
        m_MeshMap = std::make_unique<std::map<std::string, std::shared_ptr<engine::Mesh>>>();
        m_MeshList.clear();
    }
    // The first mesh of a name stays; a later one with the same name is dropped.
    if (m_MeshMap->count(mesh->name())) return;
    // The map takes its copy, and the name is read, before the next line moves the pointer away.
    m_MeshMap->emplace(mesh->name(), mesh);
    m_MeshList.push_back(std::move(mesh));
}

void MeshHolder::ClearAllMesh() {
    // Emptied together with the list, so Find cannot return a mesh the list no longer has.
    if (m_MeshMap) m_MeshMap->clear();
    m_MeshList.clear();
}

std::shared_ptr<engine::Asset> MeshHolder::FromJson(const std::string& name, const nlohmann::json& data) {
    auto holder = std::make_shared<MeshHolder>(name);
    auto meshes = data.find("meshes");
    // No "meshes" key gives a valid empty holder. A value that is not a list, or a single
    // unreadable mesh, fails the whole asset.
    if (meshes == data.end()) return holder;
    if (!meshes->is_array()) {
        Log::e("MeshHolder " + name + ": meshes is not a list");
        return nullptr;
    }
    for (const auto& item : *meshes) {
        auto mesh = engine::Mesh::from_json(item, name);
        if (!mesh) return nullptr;
        holder->m_MeshList.push_back(std::move(mesh));
    }
    return holder;
}

// Copies only the settings. The loaders stay with the original, because two owners would both
// recycle them, and the cached filter belongs to the original's object.
MeshUpdater::MeshUpdater(const MeshUpdater& other)
    : engine::Component(other), m_AsyncLoad(other.m_AsyncLoad), m_Render(other.m_Render) {}

engine::MeshFilter* MeshUpdater::meshFilter() {
    // Keeps looking while the filter is null, so one added later is still found; after that the
    // pointer is cached.
    if (!m_MeshFilter && game_object()) m_MeshFilter = game_object()->get_component<engine::MeshFilter>();
    return m_MeshFilter;
}

void MeshUpdater::set_mesh(std::shared_ptr<engine::Mesh> mesh) {
    if (engine::MeshFilter* filter = meshFilter()) filter->set_mesh(std::move(mesh));
}

void MeshUpdater::SetMesh(const std::string& holderName, const std::string& meshName) {
    if (holderName == m_MeshHolderName) {
        m_MeshHolderName = holderName;
        m_MeshName = meshName;
        // With the same holder only the name changes and nothing is loaded. If the holder is still
        // loading, m_MeshHolder is null and OnMeshLoadResult picks up the new name from
        // m_MeshName.
        if (m_MeshHolder) set_mesh(m_MeshHolder->Find(meshName));
        return;
    }
    m_MeshHolderName = holderName;
    m_MeshName = meshName;
    LoadMesh();
}

void MeshUpdater::LoadMesh() {
    // Emptied first, so that a SetMesh during the load does not search the old holder.
    m_MeshHolder.reset();
    ResLoader* loader = ResLoader::Allocate("");
    if (!loader) return;
    loader->Add2Load(m_MeshHolderName, ResListener(this, &MeshUpdater::OnMeshLoadResult), true);
    // Shifts the loaders by one. If A is loaded and B is requested, A becomes m_PreLoader; if C
    // follows before B arrives, A is recycled, B moves to m_PreLoader and C becomes m_Loader. This
    // has to happen before the load starts, because a load that reports at once enters
    // OnMeshLoadResult, which recycles m_PreLoader.
    if (m_PreLoader) m_PreLoader->Recycle2Cache();
    m_PreLoader = m_Loader;
    m_Loader = loader;
    if (m_AsyncLoad)
        loader->LoadAsync();
    else
        loader->LoadSync();
}

void MeshUpdater::OnMeshLoadResult(bool result, IRes* res) {
    if (result && res) {
        // On a failed load or an asset of another type the filter keeps its present mesh. A name
        // the holder lacks sets a null mesh. The previous loader is recycled in each case.
        if (auto holder = std::dynamic_pointer_cast<MeshHolder>(res->asset())) {
            m_MeshHolder = holder;
            set_mesh(holder->Find(m_MeshName));
        }
    }
    // The previous holder goes only now that the new one is here.
    if (m_PreLoader) {
        m_PreLoader->Recycle2Cache();
        m_PreLoader = nullptr;
    }
}

void MeshUpdater::SetMaterial(const std::string& materialName) {
    if (!m_MaterialLoader) m_MaterialLoader = ResLoader::Allocate("Temp");
    if (!m_MaterialLoader) return;
    // One loader serves all materials, and the previous one is released before the next is loaded.
    // The load is synchronous whatever m_AsyncLoad says, and a failed one sets a null material.
    m_MaterialLoader->ReleaseAllRes();
    auto asset = m_MaterialLoader->LoadSync<engine::MaterialAsset>(materialName);
    if (engine::Drawable* render = m_Render.get()) render->set_material(asset ? asset->material() : nullptr);
}

void MeshUpdater::OnDestroy() { ReleaseLoaders(); }

void MeshUpdater::ReleaseLoaders() {
    // Loops over the addresses of the members, so each is really set to null and a second call
    // finds nothing to recycle.
    for (ResLoader** loader : {&m_PreLoader, &m_Loader, &m_MaterialLoader})
        if (*loader) {
            (*loader)->Recycle2Cache();
            *loader = nullptr;
        }
}

engine::FieldTable MeshUpdater::Fields() {
    return {engine::field("m_Render", &MeshUpdater::m_Render), engine::field("m_AsyncLoad", &MeshUpdater::m_AsyncLoad)};
}

void RegisterShaderEffectComponents() {
    static std::once_flag once;
    // Repeated calls, even from several threads, register everything just once.
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<EffectMask>("EffectMask", EffectMask::Fields());
        engine::ComponentRegistry::register_type<SwitchAnimShaderEffect>("SwitchAnimShaderEffect",
                                                                         SwitchAnimShaderEffect::Fields());
        engine::ComponentRegistry::register_type<MeshUpdater>("MeshUpdater", MeshUpdater::Fields());
        // MeshHolder is an asset and not a component, so it is registered with the decoder.
        engine::AssetDecoder::register_json_kind("MeshHolder", &MeshHolder::FromJson);
    });
}

}  // namespace Morvik
