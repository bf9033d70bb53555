#pragma once
// The game's invitation share: the title and text with the player's invite
// code, handed to the credit layer, which shares them with its share link
// and books the share bonus.
#include <memory>
#include <string>

#include "framework/core/ports/ServiceSlot.h"
#include "framework/core/singletons/TSingleton.h"

namespace Tallowin::Game {

// What the share needs of the credit layer (its manager fills the slot).
class IInviteShareCredit {
public:
    virtual ~IInviteShareCredit() = default;
    virtual std::string InviteCode() = 0;
    // The share link of the credit settings.
    virtual std::string ShareLink() = 0;
    virtual void SetShareSlogan(const std::string& title, const std::string& desc, const std::string& url) = 0;
    virtual void DoShare() = 0;
};
using InviteShareCreditSlot = Morvik::ServiceSlot<IInviteShareCredit>;

class ShareMgr : public Morvik::TSingleton<ShareMgr> {
public:
    // False (logged) while the credit layer is not there.
    bool DoShare();

    std::string m_ShareTitle = "星幕剧场";
    std::string m_ShareDesc =
        "星幕剧场奖励多多，快来下载跟我一起玩吧！记得填写邀请码【{0}"
        "】获得额外奖励！【如果链接打开失败，请复制链接到浏览器中下载哦】";
};

}  // namespace Tallowin::Game
