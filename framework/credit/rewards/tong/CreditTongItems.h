#pragma once
// The two small parts of the apprentice panel's lists: a floating bubble
// (a friend's stars, the player's own, or an invite award) and a friend
// list item (name and portrait, or the invite button on an empty slot).
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/resources/downloads/NetImageView.h"

namespace Morvik {

class CreditTongBubbleContri : public engine::Component {
public:
    // The bubble id and the bubble's object.
    using ClickCallback = std::function<void(const std::string&, engine::GameObject*)>;

    engine::Ref<engine::Button> m_BtnGet;
    engine::Ref<engine::Text> m_TxtVal;

    const std::string& bubbleId() const { return m_BubbleId; }
    bool clicked() const { return m_Clicked; }

    // A reused bubble answers taps again.
    void SetVal(int val, const std::string& id, ClickCallback callback);
    // At most once until the next SetVal.
    void OnClickGet();

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_Clicked = false;
    std::string m_BubbleId;
    ClickCallback m_ClickCallback;
};

class CreditTongInviteItem : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnInvite;
    engine::Ref<engine::Button> m_BtnInfo;
    engine::Ref<engine::Text> m_TxtName;
    engine::Ref<NetImageView> m_ImgPortrait;
    engine::Ref<engine::Image> m_ImgPortraitDefualt;

    std::function<void()> m_InviteCallback;
    std::function<void(const std::string&)> m_InfoCallback;

    const std::string& itemId() const { return m_ItemId; }

    void SetCallback(std::function<void()> onInvite, std::function<void(const std::string&)> onInfo);
    // An empty name leaves the slot empty: the invite button shows.
    void SetInfo(const std::string& name, const std::string& portraitUrl, const std::string& itemID);
    void OnClickInvite();
    void OnClickInfo();

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowButtons(bool empty);

    std::string m_ItemId;
};

}  // namespace Morvik
