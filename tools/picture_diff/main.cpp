// tallowin_picture_diff: compares two pictures, or every PNG of one folder
// with the one of the same name in another, pixel by pixel. For each pair it
// prints the mean difference per channel (0-255), the largest, and the share
// of pixels that differ by more than --pixel in any channel. A pair passes
// when its mean is at most --mean and that share at most --share percent.
// Exit code 0: every pair passes; 1: one differs too much, has another size
// or is missing; 2: a bad command line or an unreadable picture.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace {

constexpr const char* kUsage =
    "usage: tallowin_picture_diff [--mean M] [--share P] [--pixel D] BEFORE AFTER\n"
    "  BEFORE, AFTER  two PNG files, or two folders whose PNGs are paired by name\n"
    "  --mean M       the largest mean difference per channel that passes (default 1.0)\n"
    "  --share P      the largest share of differing pixels that passes, in percent (default 2)\n"
    "  --pixel D      a pixel differs when a channel differs by more than D (default 16)\n";

struct Limits {
    double mean = 1.0;
    double share = 2.0;
    int pixel = 16;
};

// Pixels row by row without gaps, four bytes each in the order red, green, blue, alpha, so two
// pictures of equal size can be walked with one index.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

bool Read(const std::filesystem::path& path, Picture& out) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        std::cerr << "tallowin_picture_diff: cannot read " << path.string() << ": " << IMG_GetError() << "\n";
        return false;
    }
    // Palette, grey and 24-bit files all become the same byte order here, so only their colours
    // are compared and not how they were stored.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The loaded surface is not needed whether or not the conversion worked, so freeing it before
    // the null test covers both paths.
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    // A surface's rows may be padded (pitch larger than width * 4), so each is copied by itself;
    // one block copy would take the padding for pixels.
    for (int y = 0; y < out.height; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    out.width * 4, out.rgba.begin() + static_cast<std::ptrdiff_t>(y) * out.width * 4);
    SDL_FreeSurface(rgba);
    return true;
}

// 0: passes, 1: differs, 2: unreadable.
int Compare(const std::filesystem::path& before, const std::filesystem::path& after, const Limits& limits) {
    Picture a, b;
    if (!Read(before, a) || !Read(after, b)) return 2;
    const std::string name = after.filename().string();
    if (a.width != b.width || a.height != b.height) {
        std::printf("DIFFERS %s: %dx%d against %dx%d\n", name.c_str(), a.width, a.height, b.width, b.height);
        return 1;
    }
    // The sum can outgrow 32 bits: a 3840x2160 picture with every channel off by 255 reaches
    // 6345216000.
    long long sum = 0, differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        // The largest channel difference of this pixel, so a pixel counts once however many
        // channels are off. Differences of 10, 20 and 5 add 35 to the sum and, at the default
        // limit of 16, one differing pixel.
        int worst = 0;
        for (int c = 0; c < 3; ++c) {  // the pictures are opaque: alpha says nothing
            const int d = std::abs(static_cast<int>(a.rgba[i + c]) - static_cast<int>(b.rgba[i + c]));
            sum += d;
            worst = std::max(worst, d);
        }
        largest = std::max(largest, worst);
        if (worst > limits.pixel) ++differing;
    }
    const double pixels = static_cast<double>(a.width) * a.height;
    // The two measures catch different changes. In a 100x100 picture, 300 pixels off by 30 in each
    // channel give a mean of 0.9, which passes by default, but a share of 3%, which fails. A shift
    // of 10 over the whole picture gives a share of 0 and a mean of 10, and fails by the mean.
    const double mean = static_cast<double>(sum) / (pixels * 3);
    const double share = 100.0 * static_cast<double>(differing) / pixels;
    const bool ok = mean <= limits.mean && share <= limits.share;
    std::printf("%-7s %-40s mean %.3f  largest %3d  differing %.3f%%\n", ok ? "ok" : "DIFFERS", name.c_str(), mean,
                largest, share);
    return ok ? 0 : 1;
}

// strtod needs a terminated string, which a string_view does not promise, hence the copy. The
// whole text must be a number of at least 0: "2.5" passes, while "2.5x", "-1" and empty text are
// refused.
bool Number(std::string_view text, double& out) {
    char* end = nullptr;
    const std::string copy(text);
    out = std::strtod(copy.c_str(), &end);
    return end && *end == '\0' && !copy.empty() && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    Limits limits;
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--mean" || arg == "--share" || arg == "--pixel") {
            double value = 0;
            // The bound is tested first, so an option at the end of the line does not read past
            // the arguments.
            if (i + 1 >= argc || !Number(argv[i + 1], value)) {
                std::cerr << "tallowin_picture_diff: " << arg << " needs a number\n" << kUsage;
                return 2;
            }
            ++i;
            if (arg == "--mean") limits.mean = value;
            if (arg == "--share") limits.share = value;
            // The fraction is cut off: 16.9 gives 16.
            if (arg == "--pixel") limits.pixel = static_cast<int>(value);
            continue;
        }
        paths.emplace_back(arg);
    }
    if (paths.size() != 2) {
        std::cerr << kUsage;
        return 2;
    }
    // A path that does not exist counts as no folder, so a missing file goes on to Compare, whose
    // failed read gives exit code 2.
    const bool folders = std::filesystem::is_directory(paths[0]);
    if (folders != std::filesystem::is_directory(paths[1])) {
        std::cerr << "tallowin_picture_diff: compare two files or two folders\n";
        return 2;
    }
    if (!folders) return Compare(paths[0], paths[1], limits);

    // Names come from both folders, so a picture that exists on one side only is still reported.
    std::vector<std::string> names;
    for (const auto& side : paths)
        for (const auto& entry : std::filesystem::directory_iterator(side))
            if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    // unique removes only neighbouring duplicates, so the names must be sorted first. Sorting also
    // keeps the report's order steady, as a folder is listed in no fixed order.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // The exit code only rises: results 0, 2 and 1 end as 2, so a later difference does not hide
    // an unreadable picture, and the remaining pairs are still compared.
    int code = 0, passed = 0;
    for (const std::string& name : names) {
        const auto before = paths[0] / name, after = paths[1] / name;
        if (!std::filesystem::exists(before) || !std::filesystem::exists(after)) {
            std::printf("MISSING %s: only in %s\n", name.c_str(),
                        (std::filesystem::exists(before) ? paths[0] : paths[1]).string().c_str());
            code = std::max(code, 1);
            continue;
        }
        const int result = Compare(before, after, limits);
        if (result == 0) ++passed;
        code = std::max(code, result);
    }
    std::printf("%d of %zu pictures within the tolerance (mean <= %.2f, differing <= %.2f%% at %d)\n", passed,
                names.size(), limits.mean, limits.share, limits.pixel);
    return code;
}
