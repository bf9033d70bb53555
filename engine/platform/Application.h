/*
 * Holds the application's settings and device facts as plain values that other code sets and
 * reads. Nothing here probes the device, apart from the language, which falls back to the process
 * environment when no number was set. Setters neither check their values nor notify anyone, so a
 * change takes effect when a reader next asks. There is no locking.
 */
#pragma once
// Facts about the running application: folders, platform, identity, screen,
// the frame-rate target and the quit request.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace engine {

// How the device reaches the internet.
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Application {
public:
    Application();

    // Returns a reference to the member, so a caller that keeps it sees later changes; copy the
    // path to hold on to the old value.
    const std::filesystem::path& persistent_data_path() const { return m_data_path; }
    void set_persistent_data_path(std::filesystem::path path) { m_data_path = std::move(path); }
    // The installed package: a folder laid out like assets/ (or a zip of it).
    const std::filesystem::path& package_path() const { return m_package_path; }
    void set_package_path(std::filesystem::path path) { m_package_path = std::move(path); }

    const std::string& platform() const { return m_platform; }
    void set_platform(std::string platform) { m_platform = std::move(platform); }
    // Compares the exact spelling, case included, so set_platform must be given one of these two
    // names for a mobile device.
    bool is_mobile_platform() const { return m_platform == "Android" || m_platform == "IPhonePlayer"; }
    const std::string& version() const { return m_version; }
    void set_version(std::string version) { m_version = std::move(version); }
    int version_code() const { return m_version_code; }
    void set_version_code(int code) { m_version_code = code; }
    const std::string& identifier() const { return m_identifier; }
    void set_identifier(std::string id) { m_identifier = std::move(id); }
    const std::string& product_name() const { return m_product_name; }

    int target_frame_rate() const { return m_target_frame_rate; }
    void set_target_frame_rate(int fps) { m_target_frame_rate = fps; }
    bool vsync() const { return m_vsync; }
    void set_vsync(bool on) { m_vsync = on; }
    bool keep_screen_awake() const { return m_keep_awake; }
    void set_keep_screen_awake(bool on) { m_keep_awake = on; }

    int screen_width() const { return m_screen_width; }
    int screen_height() const { return m_screen_height; }
    float screen_dpi() const { return m_dpi; }
    // Leaving out dpi sets it back to 320; it does not keep the density set earlier. Pass the
    // current value when only the size changes.
    void set_screen(int width, int height, float dpi = 320) {
        m_screen_width = width;
        m_screen_height = height;
        m_dpi = dpi;
    }

    NetworkReachability internet_reachability() const { return m_reachability; }
    void set_internet_reachability(NetworkReachability value) { m_reachability = value; }

    // The device's language by the platform's numbers (see SystemLanguage.h):
    // the one set here, else the process locale's.
    int system_language() const { return m_system_language ? *m_system_language : system_language_from_environment(); }
    // Passing nullopt drops the override and returns to the process locale.
    void set_system_language(std::optional<int> number) { m_system_language = number; }

    // Only raises a flag. Whoever runs the main loop has to poll quit_requested, and nothing in
    // this class lowers it again.
    void quit() { m_quit_requested = true; }
    bool quit_requested() const { return m_quit_requested; }

private:
    // A relative path, so until it is replaced it depends on the working directory of the process.
    std::filesystem::path m_data_path = "data";
    std::filesystem::path m_package_path;
    std::string m_platform = "LinuxPlayer";
    std::string m_version = "1.0.0";
    int m_version_code = 1;
    std::string m_identifier = "com.tallowin.farm";
    std::string m_product_name = "晴禾小筑";
    int m_target_frame_rate = 60;
    bool m_vsync = false;
    bool m_keep_awake = false;
    int m_screen_width = 720;
    int m_screen_height = 1280;
    float m_dpi = 320;
    bool m_quit_requested = false;
    // A starting assumption, not a measurement: it reads as connected until something sets another
    // value.
    NetworkReachability m_reachability = NetworkReachability::ViaLocalAreaNetwork;

    std::optional<int> m_system_language;
};

}  // namespace engine
