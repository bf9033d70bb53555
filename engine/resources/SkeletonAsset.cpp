/*
 * Turns a JSON skeleton description into an asset, supplying the parser with a callback that makes
 * a sprite for each image it asks for. An image that can't be read costs only that picture,
 * whereas a failed parse yields no asset.
 */
#include "engine/resources/SkeletonAsset.h"

#include <nlohmann/json.hpp>

#include "engine/platform/LogSink.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"

namespace engine {

std::shared_ptr<SkeletonAsset> SkeletonAsset::from_json(const std::string& name, const nlohmann::json& json,
                                                        const SiblingReader& siblings) {
    auto images = [&](const std::string& image, float pixels_per_unit) -> std::shared_ptr<Sprite> {
        std::optional<std::vector<std::uint8_t>> bytes;
        if (siblings) bytes = siblings(image);
        std::shared_ptr<Texture> texture;
        if (bytes) texture = Texture::from_memory(image, std::span<const std::uint8_t>(bytes->data(), bytes->size()));
        if (!texture) {
            LogSink::write(LogKind::Error, "Skeleton '" + name + "': cannot read image " + image);
            // A placeholder under the image's name gives the parser a sprite anyway, so one bad
            // file does not end the load.
            return Sprite::missing(image);
        }
        // Covers the whole texture, with the pivot at bottom centre: half the width, none of the
        // height.
        return Sprite::create(texture,
                              Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                              {0.5f, 0.0f}, pixels_per_unit, image);
    };
    auto data = SkeletonData::from_json(name, json, images);
    if (!data) return nullptr;
    return std::make_shared<SkeletonAsset>(name, std::move(data));
}

}  // namespace engine
