/*
 * Passes clipboard calls through one shared board to the plug-in, which is fetched anew for each
 * call.
 */
#include "framework/services/device/UniClipboard.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/ToastService.h"

namespace Morvik {

namespace {

std::shared_ptr<IClipboardPlugin> Plugin() {
    auto plugin = ClipboardPluginSlot::Get();
    if (!plugin) Log::w("AndroidClipBoard: no clipboard plug-in");
    return plugin;
}

}  // namespace

void AndroidClipBoard::SetText(const std::string& str) {
    ToastService::ShowToast("已复制");
    if (auto cb = Plugin()) cb->setText(str);
}

std::string AndroidClipBoard::GetText() {
    auto cb = Plugin();
    // Without a plug-in the result is an empty string, just as for an empty text.
    return cb ? cb->getText() : std::string();
}

void EditorClipBoard::SetText(const std::string& str) {
    Log::i("Copied: " + str);
    // Kept in this object, so another board does not see it.
    m_Buffer = str;
}

std::string EditorClipBoard::GetText() { return m_Buffer; }

IClipBoard* UniClipboard::board() {
    // Made once, even if first calls coincide, and not deleted at exit.
    static AndroidClipBoard* made = new AndroidClipBoard();  // lives as long as the process, like the plug-in class
    return made;
}

void UniClipboard::SetText(const std::string& str) { board()->SetText(str); }

std::string UniClipboard::GetText() { return board()->GetText(); }

}  // namespace Morvik
