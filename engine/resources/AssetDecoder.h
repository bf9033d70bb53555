#pragma once
// Turns a file's bytes into an asset, by the file's extension. Built-in
// resources and bundles share it, so a file means the same thing in both.
// Other folders may add extensions (audio clips, say) at start-up.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RelativePath.h"
#include "engine/resources/Asset.h"

namespace engine {

// Reads a file beside the one being decoded (an atlas's image), by a path
// relative to that file's folder; null when absent or unsafe.
using SiblingReader = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view relative_path)>;

class AssetDecoder {
public:
    using Decoder = std::function<std::shared_ptr<Asset>(const std::string& name, std::vector<std::uint8_t> bytes,
                                                         const SiblingReader& siblings)>;

    // Extensions with a dot (".json"), in the order a path without extension tries them.
    static std::vector<std::string> extensions();
    // Adds or replaces the decoder of an extension (lower case, with the dot).
    static void register_extension(std::string extension, Decoder decoder);

    // A JSON asset whose "asset" field is kind is made by this function (a
    // higher layer's asset type); without one it is a ConfigAsset. Null
    // (logged by the function) for a malformed description.
    using KindDecoder = std::function<std::shared_ptr<Asset>(const std::string& name, const nlohmann::json& data)>;
    static void register_json_kind(std::string kind, KindDecoder decoder);

    // Null (logged) when the bytes do not make an asset of their kind. name
    // is the asset's name; file is the file (or entry) it came from.
    static std::shared_ptr<Asset> decode(const std::string& name, std::string_view file,
                                         std::vector<std::uint8_t> bytes, const SiblingReader& siblings);

    // The extension of a file name, lower case with its dot; "" without one.
    static std::string extension_of(std::string_view file);
};

}  // namespace engine
