#pragma once
// What the chat shows of the credit account: the names and the portrait URL.
// The credit layer fills the slot at start; without it the player has no
// name and the default portrait.
#include <functional>
#include <string>

namespace Tallowin::Game {

struct ChatAccountInfo {
    std::string wxnickname;
    std::string nickname;
    std::string headImgurl;
};

class ChatAccount {
public:
    using Source = std::function<ChatAccountInfo()>;
    static void Install(Source source) { SourceOf() = std::move(source); }
    static void Uninstall() { SourceOf() = nullptr; }
    static ChatAccountInfo Get() { return SourceOf() ? SourceOf()() : ChatAccountInfo{}; }

private:
    static Source& SourceOf() {
        static Source source;
        return source;
    }
};

}  // namespace Tallowin::Game
