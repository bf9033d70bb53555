#pragma once
// How the order chat moves on from a message. A scheme is made by class
// name from the script row; only the four classes here are registered.
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"

namespace Tallowin::Game {

class ChatItemData;

class ISkipScheme : public Morvik::ICustomHandler {
public:
    virtual void SetSkipScheme(ChatItemData* data, bool isNew);
    // Adds the next row of the level, then drops this scheme (it is gone
    // when this returns).
    virtual void EndScheme();
    virtual void StartSkipScheme() {}
    virtual void CancelSkipScheme() {}

    ChatItemData* m_Data = nullptr;
    bool m_IsNew = false;
};

// A text message: the next one after a short pause.
class OrderWordScheme : public ISkipScheme {
public:
    ~OrderWordScheme() override;
    void StartSkipScheme() override;
    void CancelSkipScheme() override;

    int m_Timer = -1;

protected:
    void PostEnd();
};

// The order message: moves on once the order is accepted and complete.
class OrderFormScheme : public OrderWordScheme {
public:
    void StartSkipScheme() override;
};

// A red packet: the script waits for its claim.
class OrderPackScheme : public ISkipScheme {
public:
    void EndScheme() override {}
    void OnChatRedGet(int, const Morvik::EventParams&) {}
};

// The pause before the next message, in seconds of game time.
inline constexpr float SKIP_DELAY_MIN = 0.75f;
inline constexpr float SKIP_DELAY_MAX = 0.8f;

// Registers the four scheme classes by their full names.
void RegisterSkipSchemes();

}  // namespace Tallowin::Game
