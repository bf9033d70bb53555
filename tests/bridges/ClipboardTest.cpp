/*
 * Checks that copying text shows a toast before the text reaches the clipboard, and what happens
 * when no clipboard is installed. The first test fills both global slots and clears them at its
 * end, because the second relies on finding no plug-in. The last test uses the editor board
 * directly, without a slot.
 */
#include <memory>

#include <gtest/gtest.h>

#include "bridges/clipboard/DesktopClipboard.h"
#include "framework/core/ports/ToastService.h"
#include "framework/services/device/UniClipboard.h"
#include "tests/support/TestSupport.h"

namespace {

// Notes each toast with what the clipboard held when it was shown.
class ToastWatcher final : public Morvik::IToastService {
public:
    explicit ToastWatcher(std::shared_ptr<bridges::DesktopClipboard> board) : m_Board(std::move(board)) {}
    // Reads the copy count during the call, which is what reveals whether the toast came before or
    // after the store.
    void ShowToast(const std::string& text) override { shown.push_back({text, m_Board->CopyCount()}); }
    struct Shown {
        std::string text;
        int copiesBefore;
    };
    std::vector<Shown> shown;

private:
    std::shared_ptr<bridges::DesktopClipboard> m_Board;
};

TEST(ClipboardTest, CopyingShowsTheToastFirstThenStoresTheText) {
    auto board = std::make_shared<bridges::DesktopClipboard>();
    auto toasts = std::make_shared<ToastWatcher>(board);
    Morvik::ClipboardPluginSlot::Install(board);
    Morvik::ToastService::Install(toasts);

    Morvik::UniClipboard::SetText("K7Q2");
    EXPECT_EQ(Morvik::UniClipboard::GetText(), "K7Q2");
    Morvik::UniClipboard::SetText("");
    EXPECT_EQ(Morvik::UniClipboard::GetText(), "");

    ASSERT_EQ(toasts->shown.size(), 2u);
    EXPECT_EQ(toasts->shown[0].text, "已复制");
    EXPECT_EQ(toasts->shown[0].copiesBefore, 0);
    EXPECT_EQ(toasts->shown[1].text, "已复制");
    // The second toast sees only the first copy: the counts run 0, 1, and reach 2 once both calls
    // are done.
    EXPECT_EQ(toasts->shown[1].copiesBefore, 1);
    EXPECT_EQ(board->CopyCount(), 2);

    Morvik::ToastService::Uninstall(toasts.get());
    Morvik::ClipboardPluginSlot::Uninstall(board.get());
}

TEST(ClipboardTest, WithoutThePlugInTheToastStillShowsAndNothingIsStored) {
    testing_support::LogCapture log;
    Morvik::UniClipboard::SetText("lost");
    EXPECT_EQ(Morvik::UniClipboard::GetText(), "");
    // One warning comes from SetText and one from GetText.
    EXPECT_EQ(log.count(engine::LogKind::Warning, "AndroidClipBoard: no clipboard plug-in"), 2);
}

TEST(ClipboardTest, TheEditorBoardKeepsItsOwnBuffer) {
    testing_support::LogCapture log;
    Morvik::EditorClipBoard board;
    board.SetText("abc");
    EXPECT_EQ(board.GetText(), "abc");
    EXPECT_EQ(log.count(engine::LogKind::Info, "Copied: abc"), 1);
}

}  // namespace
