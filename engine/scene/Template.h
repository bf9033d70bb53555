#pragma once
// Templates: an object tree described as JSON, for panels, effects and scenes.
//
//   { "name": "TestPanel", "ui": true, "active": true, "tag": "Untagged", "layer": 5,
//     "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//               "anchoredPosition": [0,0], "sizeDelta": [0,0] },
//     "position": [0,0,0], "rotation": 0, "scale": [1,1,1],
//     "components": [ { "type": "Image", "color": "#FFFFFF" },
//                     { "type": "TestPanel", "m_TxtTitle": "Title" } ],
//     "children": [ { "name": "Title", "ui": true, ... } ] }
//
// Components are made through the component registry and their fields set by
// name once the whole tree exists, so a field may name any object of the
// tree by its path from the root. Nothing wakes up before the tree is placed.
// Unknown types and fields, and values of the wrong JSON type, are logged and
// skipped; a malformed tree, or one nested deeper than kMaxDepth, is refused.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

// Parses JSON text nested at most max_depth arrays and objects deep (nothing
// deeper is built); a discarded value when the text is not JSON or nests
// deeper, with too_deep telling which.
nlohmann::json parse_json_capped(std::string_view text, int max_depth, bool* too_deep = nullptr);

class Template {
public:
    // Object levels of one tree, and JSON levels of any asset text.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxJsonDepth = 256;

    // Null (logged) when the description is not an object tree.
    static GameObject* instantiate(const nlohmann::json& description, GameObject* parent = nullptr,
                                   std::string_view source = "template");
    // The parsed file, or nothing (logged) when it is missing or not JSON.
    static std::optional<nlohmann::json> load_file(const std::filesystem::path& path);
    // load_file + instantiate.
    static GameObject* instantiate_file(const std::filesystem::path& path, GameObject* parent = nullptr);

private:
    struct Pending;
    static bool build_node(const nlohmann::json& description, GameObject* parent, std::unique_ptr<GameObject>& out,
                           std::vector<Pending>& pending, std::string_view source, const std::string& where, int depth);
};

}  // namespace engine
