#pragma once
// Copying a text to the system clipboard with a "copied" toast. The game
// always uses the Android board, which goes through the clipboard plug-in
// (a bridge fills its slot). Main thread.
#include <memory>
#include <string>

#include "framework/services/ports/ClipboardPlugin.h"

namespace Morvik {

class IClipBoard {
public:
    virtual ~IClipBoard() = default;
    virtual void SetText(const std::string& str) = 0;
    virtual std::string GetText() = 0;
};

// The plug-in class is looked up at each call, as its slot may be refilled.
class AndroidClipBoard final : public IClipBoard {
public:
    // Shows "已复制" first, then hands the text to the plug-in.
    void SetText(const std::string& str) override;
    std::string GetText() override;
};

// For a desktop build without the plug-in; the game does not make it.
class EditorClipBoard final : public IClipBoard {
public:
    void SetText(const std::string& str) override;
    std::string GetText() override;

private:
    std::string m_Buffer;
};

class UniClipboard {
public:
    static void SetText(const std::string& str);
    static std::string GetText();
    // The board in use, made on first use.
    static IClipBoard* board();
};

}  // namespace Morvik
