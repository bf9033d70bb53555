#pragma once
// Skeleton data as a loadable asset: {"asset": "SkeletonData", ...} (the
// format is in engine/anim/Skeleton.h); slot images are read beside the file.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/resources/AssetDecoder.h"

namespace engine {

class SkeletonAsset final : public Asset {
public:
    SkeletonAsset(std::string name, std::shared_ptr<const SkeletonData> data)
        : Asset(std::move(name)), m_data(std::move(data)) {}

    // Null (logged) when the description is malformed.
    static std::shared_ptr<SkeletonAsset> from_json(const std::string& name, const nlohmann::json& json,
                                                    const SiblingReader& siblings);

    const char* kind_name() const override { return "SkeletonData"; }
    // Null once unloaded.
    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }

private:
    void release_content() override { m_data.reset(); }
    std::shared_ptr<const SkeletonData> m_data;
};

}  // namespace engine
