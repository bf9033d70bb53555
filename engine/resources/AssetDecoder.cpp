/*
 * Decoding is a two-step dispatch. decode() lower-cases the file's extension, looks it up in a
 * mutex-guarded table and runs the decoder found there, with text as the fallback. JSON files then
 * go through decode_json, which picks the asset type from their "asset" field, partly through a
 * second guarded table of registered kinds. Decoders are copied out of the tables and run with no
 * lock held. Failure comes back as null, and a std::exception thrown by a decoder is logged and
 * turned into null as well.
 */
#include "engine/resources/AssetDecoder.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <span>

#include "engine/platform/LogSink.h"
#include "engine/render/scene/Material.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/resources/Shader.h"
#include "engine/resources/SkeletonAsset.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/scene/Template.h"
#include "engine/text/Case.h"

namespace engine {
namespace {

std::shared_ptr<Asset> decode_text(const std::string& name, std::vector<std::uint8_t> bytes, const SiblingReader&) {
    return std::make_shared<TextAsset>(name, std::move(bytes));
}

std::shared_ptr<Asset> decode_scene(const std::string& name, std::vector<std::uint8_t> bytes, const SiblingReader&) {
    // The view points into bytes, which this function owns, so it stays valid for the whole parse.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    nlohmann::json data = parse_json_capped(text, Template::kMaxJsonDepth);
    // A discarded parse result is not an object either, so broken JSON is turned away here with
    // the same message as a top-level array.
    if (!data.is_object()) {
        LogSink::write(LogKind::Error, "Scene '" + name + "' is not a JSON object");
        return nullptr;
    }
    return std::make_shared<SceneAsset>(name, std::move(data));
}

std::shared_ptr<Asset> decode_image(const std::string& name, std::vector<std::uint8_t> bytes, const SiblingReader&) {
    auto texture = Texture::from_memory(name, std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    if (!texture) return nullptr;
    return std::make_shared<ImageAsset>(name, std::move(texture));
}

// Decoders for "asset" values registered by other layers, searched in order of registration; the
// mutex guards entries.
struct KindTable {
    std::mutex mutex;
    std::vector<std::pair<std::string, AssetDecoder::KindDecoder>> entries;
};

KindTable& kinds() {
    static KindTable t;
    return t;
}

// Returns a copy of the decoder, so the lock is gone before the caller runs it and a decoder may
// itself register kinds. An empty function means the kind is not registered.
AssetDecoder::KindDecoder json_kind(const std::string& kind) {
    KindTable& t = kinds();
    std::lock_guard lock(t.mutex);
    for (const auto& [name, decoder] : t.entries)
        if (name == kind) return decoder;
    return nullptr;
}

std::shared_ptr<Asset> decode_json(const std::string& name, std::vector<std::uint8_t> bytes,
                                   const SiblingReader& siblings) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Only picks the wording of the error below: both excessive nesting and a syntax error give a
    // discarded value.
    bool too_deep = false;
    nlohmann::json data = parse_json_capped(text, Template::kMaxJsonDepth, &too_deep);
    if (data.is_discarded()) {
        LogSink::write(LogKind::Error, "Asset '" + name + (too_deep ? "' nests too deep" : "' is not valid JSON"));
        return nullptr;
    }
    if (!data.is_object()) {
        LogSink::write(LogKind::Error, "Asset '" + name + "' is not a JSON object");
        return nullptr;
    }
    // An object without an "asset" field is taken as a template, so {"name": "Door"} becomes a
    // TemplateAsset.
    auto type = data.find("asset");
    if (type == data.end()) return std::make_shared<TemplateAsset>(name, std::move(data));
    if (!type->is_string()) {
        LogSink::write(LogKind::Error, "Asset '" + name + "' has a non-text \"asset\" field");
        return nullptr;
    }
    const std::string kind = type->get<std::string>();
    // The order of these tests is a rule: Scene, SpriteAtlas, Shader and Material are matched
    // before the registered kinds, so registering one of those names has no effect here.
    if (kind == "Scene") return std::make_shared<SceneAsset>(name, std::move(data));
    if (kind == "SpriteAtlas") return SpriteAtlas::from_json(name, data, siblings);
    if (kind == "Shader") return Shader::from_json(name, data);
    if (kind == "Material") {
        auto material = Material::from_json(name, data);
        return material ? std::make_shared<MaterialAsset>(name, std::move(material)) : nullptr;
    }
    // A registered decoder comes before the SkeletonData test and can therefore take that kind
    // over. A kind matched by nothing becomes a ConfigAsset that keeps its kind string.
    if (AssetDecoder::KindDecoder decoder = json_kind(kind)) return decoder(name, data);
    if (kind == "SkeletonData") return SkeletonAsset::from_json(name, data, siblings);
    return std::make_shared<ConfigAsset>(name, kind, std::move(data));
}

// The order of entries matters, because Resources tries extensions in this order: with both
// "Hero.json" and "Hero.png" present, the path "Hero" finds the JSON file.
struct DecoderTable {
    std::mutex mutex;
    std::vector<std::pair<std::string, AssetDecoder::Decoder>> entries{
        {".json", decode_json},  {".scene", decode_scene}, {".png", decode_image}, {".svg", decode_image},
        {".jpg", decode_image},  {".jpeg", decode_image},  {".bmp", decode_image}, {".txt", decode_text},
        {".bytes", decode_text}, {".csv", decode_text},    {".xml", decode_text}};
};

// A function-local static is built on first use, so registration works even from another file's
// static initialisation.
DecoderTable& table() {
    static DecoderTable t;
    return t;
}

}  // namespace

// Hands out a copy made under the lock, so callers can loop over it while other threads register
// extensions.
std::vector<std::string> AssetDecoder::extensions() {
    DecoderTable& t = table();
    std::lock_guard lock(t.mutex);
    std::vector<std::string> out;
    out.reserve(t.entries.size());
    for (const auto& [ext, decoder] : t.entries) out.push_back(ext);
    return out;
}

// Replacing keeps the entry's position and so its search priority; a new extension goes last.
// Since decode() compares with a lower-cased extension, an entry stored as ".OGG" would never
// match.
void AssetDecoder::register_extension(std::string extension, Decoder decoder) {
    DecoderTable& t = table();
    std::lock_guard lock(t.mutex);
    for (auto& entry : t.entries)
        if (entry.first == extension) {
            entry.second = std::move(decoder);
            return;
        }
    t.entries.emplace_back(std::move(extension), std::move(decoder));
}

void AssetDecoder::register_json_kind(std::string kind, KindDecoder decoder) {
    KindTable& t = kinds();
    std::lock_guard lock(t.mutex);
    for (auto& entry : t.entries)
        if (entry.first == kind) {
            entry.second = std::move(decoder);
            return;
        }
    t.entries.emplace_back(std::move(kind), std::move(decoder));
}

// The last dot counts only when it comes after the last slash: "Config/App.JSON" gives ".json",
// while "v1.2/readme" has its dot at 2 before the slash at 4 and gives "".
std::string AssetDecoder::extension_of(std::string_view file) {
    const auto slash = file.find_last_of('/');
    const auto dot = file.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return ascii_lower(file.substr(dot));
}

std::shared_ptr<Asset> AssetDecoder::decode(const std::string& name, std::string_view file,
                                            std::vector<std::uint8_t> bytes, const SiblingReader& siblings) {
    const std::string ext = extension_of(file);
    // Stays in force when the extension is empty or unknown, so such files load as text assets.
    Decoder decoder = decode_text;
    {
        // The lock covers only the lookup. The mutex is not recursive, so a decoder that registers
        // an extension would deadlock if it ran inside this block.
        DecoderTable& t = table();
        std::lock_guard lock(t.mutex);
        for (const auto& entry : t.entries)
            if (entry.first == ext) {
                decoder = entry.second;
                break;
            }
    }
    try {
        return decoder(name, std::move(bytes), siblings);
    } catch (const std::exception& e) {
        LogSink::write(LogKind::Error, "Asset '" + name + "' cannot be decoded: " + e.what());
        return nullptr;
    }
}

}  // namespace engine
