/*
 * Turns text into colours, cuts and wraps UTF-8 text, runs delayed or timed callbacks, looks up
 * sprites and makes handlers by name. Bad colour text is logged and answered with none;
 * StringToColor passes its parsed number on to IntToColor. StringForMultiLine builds on MySplit,
 * which steps by whole characters through CharacterLength. A handler class must go through
 * RegisterHandlerClass before CreateHandlerObject can make it, as both use the one registry in
 * HandlerClasses.
 */
#include "framework/core/helpers/CustomExtensions.h"

#include <chrono>
#include <map>

#include "engine/resources/SpriteAtlas.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Runtime.h"
#include "engine/text/HexColor.h"
#include "engine/text/Numbers.h"
#include "engine/text/Utf8.h"

namespace Morvik {
namespace {

// The bytes of the character at text[at]; an ill-formed part counts as one character.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    std::size_t next = at;
    engine::next_code_point(text, next);
    return next - at;
}

// The action is taken by value so that the coroutine frame owns it across suspensions; a reference
// could dangle once CallWithDelay has returned.
engine::Routine DelayRoutine(std::function<void()> action, float delay) {
    if (delay <= 0) {
        co_await engine::NextFrame{};
    } else {
        engine::Clock& clock = engine::Runtime::get().clock();
        double start = clock.realtime_since_startup();
        // The time is tested after the wait, so even a tiny delay takes at least one frame.
        do {
            co_await engine::NextFrame{};
        } while (clock.realtime_since_startup() - start < delay);
    }
    if (action) action();
}

}  // namespace

std::optional<engine::Color> CustomExtensions::HexToColor(std::string_view hex, bool alpha) {
    // Without alpha, the alpha digits of an eight-digit text are not read.
    const bool sized = alpha ? hex.size() == 8 : hex.size() == 6 || hex.size() == 8;
    // Without alpha, "FF8000" and "FF800040" give the same colour; with alpha only the second
    // passes. A leading "#" makes seven characters and fails the size test.
    std::optional<engine::Color> color = sized ? engine::parse_hex_color(hex.substr(0, alpha ? 8 : 6)) : std::nullopt;
    if (!color) {
        Log::e("HexToColor: not a colour: " + std::string(hex));
        return std::nullopt;
    }
    return color;
}

std::optional<engine::Color> CustomExtensions::StringToColor(std::string_view text) {
    if (text.empty()) return engine::Color::clear();
    std::uint64_t value = 0;
    if (!engine::parse_number(text, value, 16) || text.front() == '+') {
        Log::e("StringToColor: not a hexadecimal integer: " + std::string(text));
        return std::nullopt;
    }
    // Only the low 24 bits count: "80FF0000" parses, but gives opaque red.
    return IntToColor(static_cast<std::int64_t>(value));
}

engine::Color CustomExtensions::IntToColor(std::int64_t value) {
    auto byte = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return engine::Color{byte(16), byte(8), byte(0), 1};
}

std::string CustomExtensions::TrimHeadChar(std::string_view text, std::string_view item) {
    // The item must be exactly one UTF-8 character, or the text comes back unchanged; an empty
    // item would match forever in the loop below. "007" with "0" gives "7".
    if (item.empty() || engine::utf8_sequence_length(item, 0) != item.size()) return std::string(text);
    while (!text.empty() && text.substr(0, item.size()) == item) text.remove_prefix(item.size());
    return std::string(text);
}

std::vector<std::string> CustomExtensions::MySplit(std::string_view text, int count) {
    std::vector<std::string> pieces;
    if (count < 1) {
        Log::e("MySplit: the piece length must be at least 1, not {0}", count);
        return pieces;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        // Counts characters, not bytes: seven characters with count 3 give pieces of 3, 3 and 1.
        for (int n = 0; n < count && end < text.size(); ++n) end += CharacterLength(text, end);
        pieces.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string CustomExtensions::StringForMultiLine(std::string_view target, int lineByteCount) {
    // Despite its name, lineByteCount is a number of characters. A value below 1 yields no pieces,
    // so the text stays whole.
    std::vector<std::string> pieces = MySplit(target, lineByteCount);
    if (pieces.size() <= 1) return std::string(target);
    std::string joined = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) joined += "\n" + pieces[i];
    return joined;
}

engine::RoutineId CustomExtensions::CallWithDelay(engine::Component* host, std::function<void()> action, float delay) {
    if (!host) return {};
    return host->start_routine(DelayRoutine(std::move(action), delay));
}

void CustomExtensions::ProcessFuncRunTime(std::string_view tag, const std::function<void()>& action) {
    auto begin = std::chrono::steady_clock::now();
    if (action) action();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    Log::i("{0} 运行用时 : {1} ", tag, ms);
}

std::shared_ptr<engine::Sprite> CustomExtensions::FindSprite(IAssetLoader* loader, const std::string& assetName,
                                                             const std::string& spriteName) {
    if (!loader) return nullptr;
    // An image named spriteName wins over the atlas, and then m_GlobalSprHandler stays as it was.
    // An atlas that loads is stored there even if it lacks the sprite.
    if (auto image = engine::asset_cast<engine::ImageAsset>(loader->LoadSync(spriteName))) return image->sprite();
    if (auto atlas = engine::asset_cast<engine::SpriteAtlas>(loader->LoadSync(assetName))) {
        m_GlobalSprHandler = atlas;
        return atlas->find(spriteName);
    }
    return nullptr;
}

engine::ClassRegistry<ICustomHandler>& CustomExtensions::HandlerClasses() {
    // Built on first use, so registration from static initialisers works in whatever order they
    // run; never deleted, so it outlasts static destructors.
    static auto* classes = new engine::ClassRegistry<ICustomHandler>("Handler Class");
    return *classes;
}

bool CustomExtensions::RegisterHandlerClass(std::string fullName, HandlerFactory factory) {
    return HandlerClasses().register_factory(std::move(fullName), std::move(factory));
}

std::unique_ptr<ICustomHandler> CustomExtensions::CreateHandlerObject(std::string_view className) {
    if (className.empty()) return nullptr;
    return HandlerClasses().create(className);
}

unsigned CustomExtensions::ShuffleSeed() {
    static unsigned counter = 0;
    engine::Runtime* runtime = engine::Runtime::current();
    auto ms = runtime ? runtime->clock().utc_now_ms() : 0;
    // The counter keeps calls within one millisecond apart: the factor is odd, so successive
    // counts give different products.
    return static_cast<unsigned>(ms) ^ (++counter * 2654435761u);
}

}  // namespace Morvik
