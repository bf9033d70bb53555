#pragma once
// Turns a resource name into the right kind of resource: a name in the
// bundle index is a bundle, a bundle asset or a scene; otherwise the
// registered prefixes are tried, the last registered first ("Resources/" is
// a built-in resource). Other kinds (network pictures and texts, update
// files, local music) register their prefixes when their folder starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/model/IRes.h"

namespace Morvik {

class IResCreatorWrap {
public:
    virtual ~IResCreatorWrap() = default;
    virtual bool CheckResType(const std::string& name) const = 0;
    virtual IRes* CreateRes(const std::string& name) const = 0;
};

using ResCreator = std::function<IRes*(const std::string& name)>;

// Accepts names that start with its prefix.
class ResCreatorWrap final : public IResCreatorWrap {
public:
    ResCreatorWrap(std::string key, ResCreator creator) : m_Key(std::move(key)), m_Creator(std::move(creator)) {}
    bool CheckResType(const std::string& name) const override { return name.starts_with(m_Key); }
    IRes* CreateRes(const std::string& name) const override { return m_Creator(name); }

private:
    std::string m_Key;
    ResCreator m_Creator;
};

// Accepts names the bundle index knows.
class AssetResCreatorWrap final : public IResCreatorWrap {
public:
    bool CheckResType(const std::string& name) const override;
    IRes* CreateRes(const std::string& name) const override;
};

class ResFactory {
public:
    // Null (logged) when no kind accepts the name.
    static IRes* Create(const std::string& name);
    // By asset type (eResType); null (logged) for a type without a creator.
    static IRes* Create(const std::string& name, short assetType);
    static void RegisterResCreate(const std::string& key, ResCreator creator);
    static void RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap);
    // The creator of an asset type whose class lives in another folder (network pictures, update files).
    static void RegisterTypeCreate(short assetType, ResCreator creator);

private:
    struct State;
    static State& GetState();
};

}  // namespace Morvik
