#include "framework/ui/widgets/BasePlatformPanel.h"

#include <chrono>
#include <string>

#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "framework/core/log/Log.h"
#include "framework/resources/files/FileMgr.h"

namespace Morvik {

void BasePlatformPanel::OnPanelInit() {
    // The package reader serialises its own access, so the read may run beside the main thread.
    FileMgr* files = FileMgr::S();
    w = std::async(std::launch::async, [files] { return files->ReadSyncInternal(LOGO_FILE); }).share();
    start_routine(ShowWhenLoaded());
}

engine::Routine BasePlatformPanel::ShowWhenLoaded() {
    auto request = w;
    engine::WaitUntil done{
        [request] { return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
    co_await done;
    const std::optional<std::vector<std::uint8_t>>& bytes = request.get();
    std::shared_ptr<engine::Texture> texture =
        bytes ? engine::Texture::from_memory(LOGO_FILE, *bytes) : std::shared_ptr<engine::Texture>();
    if (!texture) {
        Log::w("BasePlatformPanel: no picture in {0}", LOGO_FILE);
        co_return;
    }
    if (engine::Image* image = bg.get()) {
        const engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        image->set_sprite(engine::Sprite::create(texture, whole, {0, 0}));
    }
}

engine::FieldTable BasePlatformPanel::Fields() { return {engine::field("bg", &BasePlatformPanel::bg)}; }

}  // namespace Morvik
