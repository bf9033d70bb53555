#pragma once
// The game's invitation share: the title and text with the player's invite
// code, handed to the credit manager, which shares them with the share link
// of the credit settings and books the share bonus.
#include <string>

#include "framework/core/singletons/TSingleton.h"

namespace Tallowin::Game {

class ShareMgr : public Morvik::TSingleton<ShareMgr> {
public:
    // False (logged) while the credit manager is not there.
    bool DoShare();

    std::string m_ShareTitle = "星幕剧场";
    std::string m_ShareDesc =
        "星幕剧场奖励多多，快来下载跟我一起玩吧！记得填写邀请码【{0}"
        "】获得额外奖励！【如果链接打开失败，请复制链接到浏览器中下载哦】";
};

}  // namespace Tallowin::Game
