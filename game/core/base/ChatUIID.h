#pragma once
// The order chat's panel ids (their own range).
namespace Tallowin::Game {

enum class ChatUIID { MainPanel = 31600, RedPacket = 31601, Reward = 31602 };

}  // namespace Tallowin::Game
