/*
 * Turns JSON values from templates into C++ values for the setters of a field table. Each reader
 * checks the kind of value first; on a mismatch it returns false with a reason in error and leaves
 * out as it was. The readers of number lists go through read_floats with a local array, whose
 * preset values stand for the elements a list may omit.
 */
#include "engine/scene/Fields.h"

#include "engine/platform/RelativePath.h"
#include "engine/text/HexColor.h"

namespace engine::fields {

bool read_asset_path(const nlohmann::json& v, std::string& out, std::string& error) {
    if (!v.is_string()) {
        error = "expected an image path";
        return false;
    }
    const auto& text = v.get_ref<const std::string&>();
    if (!is_safe_relative_path(text)) {
        error = "the path is not inside the assets folder";
        return false;
    }
    out = text;
    return true;
}

bool read(const nlohmann::json& v, bool& out, const ReferenceResolver&, std::string& error) {
    if (v.is_boolean()) {
        out = v.get<bool>();
        return true;
    }
    if (v.is_number_integer()) {
        out = v.get<int>() != 0;
        return true;
    }
    error = "expected true or false";
    return false;
}

bool read(const nlohmann::json& v, std::string& out, const ReferenceResolver&, std::string& error) {
    if (!v.is_string()) {
        error = "expected a text";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// Elements are written as they are checked, so a failure can leave the array half filled; callers
// pass a local one and copy it only on success. Elements past the end of the list keep their
// presets.
static bool read_floats(const nlohmann::json& v, float* out, std::size_t min_count, std::size_t max_count,
                        std::string& error) {
    if (!v.is_array() || v.size() < min_count || v.size() > max_count) {
        error = "expected a list of " + std::to_string(min_count) + " to " + std::to_string(max_count) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!number_fits(v[i], out[i])) {
            error = "expected numbers that fit";
            return false;
        }
    }
    return true;
}

bool read(const nlohmann::json& v, Vec2& out, const ReferenceResolver&, std::string& error) {
    float f[2] = {0, 0};
    if (!read_floats(v, f, 2, 2, error)) return false;
    out = {f[0], f[1]};
    return true;
}

bool read(const nlohmann::json& v, Vec3& out, const ReferenceResolver&, std::string& error) {
    float f[3] = {0, 0, 0};
    // Two numbers are enough: [3, 4] gives (3, 4, 0).
    if (!read_floats(v, f, 2, 3, error)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}

bool read(const nlohmann::json& v, Rect& out, const ReferenceResolver&, std::string& error) {
    float f[4] = {0, 0, 0, 0};
    if (!read_floats(v, f, 4, 4, error)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

bool read(const nlohmann::json& v, Color& out, const ReferenceResolver&, std::string& error) {
    if (v.is_string()) {
        std::string_view text = v.get_ref<const std::string&>();
        // The "#" is optional, so "#FF0000" and "FF0000" read the same.
        if (!text.empty() && text.front() == '#') text.remove_prefix(1);
        if (auto color = parse_hex_color(text)) {
            out = *color;
            return true;
        }
        error = "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"";
        return false;
    }
    // Alpha is preset to 1, so [1, 0, 0] is an opaque red.
    float f[4] = {1, 1, 1, 1};
    if (!read_floats(v, f, 3, 4, error)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace engine::fields
