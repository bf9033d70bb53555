/*
 * Splits the message box into a panel that displays and a singleton that collects requests.
 * Builders gather values through chained setters, and nothing reaches the screen until Show.
 * CreateBuilder hands out an independent builder that keeps its values for another Show, while
 * tempBuilder and MsgBox::Show work on one shared builder that clears itself once shown.
 * MsgBoxUIStyle links the two halves: the builder stores it, and the panel tests its bits to
 * choose the visible parts.
 */
#pragma once
// The message box: an optional title, an optional text and one centred
// button or an OK and a Cancel button, described with a builder and shown in
// one framework panel on the top layer. A button calls the caller's callback
// and closes the box. A modal box dims the screen and keeps every panel below
// from taking input until it closes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

// The first values after NONE are single bits and the rest are sums of them: S_Title_Ok is 1+4 =
// 5, S_Context_YesNo is 2+8 = 10, Default is 1+2+8 = 11. A new element needs an unused bit, 16
// being the next, or it would overlap these sums.
enum class MsgBoxUIStyle : std::int32_t {
    NONE = 0,
    ShowTitle = 1,
    ShowContext = 2,
    ShowOneButton = 4,
    ShowTwoButton = 8,
    S_Title_Ok = 5,
    S_Context_OK = 6,
    S_Title_Context_OK = 7,
    S_Title_YesNo = 9,
    S_Context_YesNo = 10,
    Default = 11,
};

using MsgBoxCallback = std::function<void()>;

// The control references are bound by name through Fields, and the code treats each as optional.
// Setters write content, while the visibility of texts and buttons follows m_UIStyle.
class MsgBoxPanel : public AbstractPanel {
public:
    static constexpr const char* DEFAULT_OK = "OK";
    static constexpr const char* DEFAULT_CANCEL = "Cancel";

    MsgBoxUIStyle uiStyle() const { return m_UIStyle; }
    void set_uiStyle(MsgBoxUIStyle style);
    void set_title(const std::optional<std::string>& title);
    void set_context(const std::optional<std::string>& context);
    void set_okButtonTitle(const std::optional<std::string>& title);
    void set_cancelButtonTitle(const std::optional<std::string>& title);
    // Also serves the centre button. The listener lasts until OnClose, so it has to be set again
    // for the next opening.
    void set_okListener(MsgBoxCallback listener) { m_OkListener = std::move(listener); }
    void set_cancelListener(MsgBoxCallback listener) { m_CancelListener = std::move(listener); }
    // The dimming behind a modal box.
    void set_modalMask(bool modal);

    bool CheckEnable(MsgBoxUIStyle mask) const { return CheckBit(m_UIStyle, mask); }
    static bool CheckBit(MsgBoxUIStyle target, MsgBoxUIStyle mask) {
        return CheckBit(static_cast<int>(target), static_cast<int>(mask));
    }
    // True only if every bit of the mask is set: (11 & 8) == 8 holds, while (5 & 7) gives 5 and
    // fails. A mask of 0 always passes, so testing for NONE says nothing about the style.
    static bool CheckBit(int value, int mask) { return (value & mask) == mask; }

    void UpdateStyle();
    void OnOkButtonClick();
    void OnCloseButtonClick();

    // These getters lend pointers that the panel's references keep track of; one is null when its
    // control is not bound.
    engine::Text* titleText() const { return m_Title.get(); }
    engine::Text* contextText() const { return m_Context.get(); }
    engine::Button* okButton() const { return m_OkButton.get(); }
    engine::Button* cancelButton() const { return m_CancelButton.get(); }
    engine::Button* centerButton() const { return m_CenterButton.get(); }
    engine::Text* okButtonText() const { return m_OkButtonText.get(); }
    engine::Text* cancelButtonText() const { return m_CancelButtonText.get(); }
    engine::Text* centerButtonText() const { return m_CenterButtonText.get(); }
    engine::GameObject* modalMask() const { return m_Mask.get(); }

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override;
    void BeforDestroy() override;

private:
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Context;
    engine::Ref<engine::Button> m_OkButton;
    engine::Ref<engine::Button> m_CancelButton;
    engine::Ref<engine::Button> m_CenterButton;
    engine::Ref<engine::Text> m_OkButtonText;
    engine::Ref<engine::Text> m_CancelButtonText;
    engine::Ref<engine::Text> m_CenterButtonText;
    engine::Ref<engine::GameObject> m_Mask;
    MsgBoxCallback m_OkListener;
    MsgBoxCallback m_CancelListener;
    // Starts with no bits set, so the texts and buttons stay hidden until a style is given.
    MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
};

class MsgBox : public TSingleton<MsgBox> {
public:
    class MsgBoxBuilder {
    public:
        // The flag is fixed for the builder's life: true clears the values on Show, false keeps
        // them so the same box can be shown again.
        explicit MsgBoxBuilder(bool autoReset) : m_AutoReset(autoReset) {}

        MsgBoxBuilder& SetTitle(std::optional<std::string> title);
        MsgBoxBuilder& SetContext(std::optional<std::string> context);
        MsgBoxBuilder& SetModal(bool modal);
        MsgBoxBuilder& SetOkListener(MsgBoxCallback listener);
        MsgBoxBuilder& SetCancelListener(MsgBoxCallback listener);
        MsgBoxBuilder& SetUIStyle(MsgBoxUIStyle style);
        MsgBoxBuilder& SetOKButtonTitle(std::optional<std::string> title);
        MsgBoxBuilder& SetCancelButtonTitle(std::optional<std::string> title);
        // Clears all but the style.
        void Reset();
        // Opens the box with the values as they are now; an auto-resetting builder is cleared at once.
        void Show();

        // The references point into the builder, so they change with its setters and read as empty
        // after an auto-reset.
        const std::optional<std::string>& title() const { return m_Title; }
        const std::optional<std::string>& context() const { return m_Context; }
        bool isModal() const { return m_IsModal; }
        MsgBoxUIStyle uiStyle() const { return m_UIStyle; }
        bool hasOkListener() const { return static_cast<bool>(m_OkListener); }
        bool hasCancelListener() const { return static_cast<bool>(m_CancelListener); }
        const std::optional<std::string>& okButtonTitle() const { return m_OKButtonTitle; }
        const std::optional<std::string>& cancelButtonTitle() const { return m_CancelButtonTitle; }
        bool autoReset() const { return m_AutoReset; }

    private:
        std::optional<std::string> m_Title;
        std::optional<std::string> m_Context;
        bool m_IsModal = false;
        MsgBoxCallback m_OkListener;
        MsgBoxCallback m_CancelListener;
        // A builder that never gets SetUIStyle opens a box without texts or buttons.
        MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
        std::optional<std::string> m_OKButtonTitle;
        std::optional<std::string> m_CancelButtonTitle;
        bool m_AutoReset;
    };

    void OnSingletonInit() override {}

    // The cancel callback and caption matter only to the two-button styles; with a single button,
    // clicks go to okCallback.
    void Show(std::optional<std::string> title, std::optional<std::string> context, bool modal, MsgBoxUIStyle style,
              MsgBoxCallback okCallback = {}, MsgBoxCallback cancelCallback = {},
              std::optional<std::string> okTitle = std::nullopt, std::optional<std::string> cancelTitle = std::nullopt);
    // Returned by value, so the caller owns it and other callers cannot disturb its values.
    static MsgBoxBuilder CreateBuilder() { return MsgBoxBuilder(false); }
    // Values set here stay until Show, so a chain that is never shown passes them on to the next
    // user of this builder. The style also stays after Show.
    MsgBoxBuilder& tempBuilder() { return m_TempBuilder; }

private:
    MsgBoxBuilder m_TempBuilder{true};
};

}  // namespace Morvik
