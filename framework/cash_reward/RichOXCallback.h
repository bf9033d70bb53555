#pragma once
// The adapter handed to the cash-reward SDK for one request. The SDK answers
// on its own thread: the answer is logged there when it is a failure and
// stored, then one action on the main-thread queue runs the manager's hook
// and the caller's callback in the order the operation asks, each in its own
// guard, so a callback that throws neither skips the manager's bookkeeping
// nor reaches the SDK's thread. A second answer is dropped: every request
// reaches its caller once. Only the operation, the outcome, the code and the
// message are logged; results can carry tokens and personal data.
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/cash_reward/ports/CashRewardSdk.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"

namespace Morvik {

enum class OXHookOrder { CallbackOnly, HookFirst, CallbackFirst };

template <typename T>
class RichOXCallback final : public IOXAnswer<T>, public std::enable_shared_from_this<RichOXCallback<T>> {
public:
    struct Respond {
        T result{};
        bool success = false;
        int code = 0;
        std::string msg;
    };
    using Callback = std::function<void(const Respond&)>;

    static std::shared_ptr<RichOXCallback> Make(std::string operation, Callback callback, Callback hook = {},
                                                OXHookOrder order = OXHookOrder::CallbackOnly) {
        return std::shared_ptr<RichOXCallback>(
            new RichOXCallback(std::move(operation), std::move(callback), std::move(hook), order));
    }

    void OnSuccess(T result) override {
        if (m_Answered.exchange(true)) return;
        respond.result = std::move(result);
        respond.success = true;
        Deliver();
    }
    void OnFailed(int code, std::string msg) override {
        if (m_Answered.exchange(true)) return;
        respond.success = false;
        respond.code = code;
        respond.msg = std::move(msg);
        Log::e("ox_respond_failed:" + operation + "/code:" + std::to_string(code) + "/msg:" + respond.msg);
        Deliver();
    }

    Respond respond;
    std::string operation;
    Callback callback;

private:
    RichOXCallback(std::string op, Callback cb, Callback hook, OXHookOrder order)
        : operation(std::move(op)), callback(std::move(cb)), m_Hook(std::move(hook)), m_Order(order) {}

    void Deliver() {
        auto self = this->shared_from_this();
        MainThreadHandler::Queue().PostAction([self] { self->RunOnMainThread(); });
    }

    void RunOnMainThread() {
        bool ok = true;
        if (m_Order == OXHookOrder::HookFirst) ok &= Guarded(m_Hook);
        ok &= Guarded(callback);
        if (m_Order == OXHookOrder::CallbackFirst) ok &= Guarded(m_Hook);
        if (ok && respond.success)
            Log::i("ox success " + operation + "/code:" + std::to_string(respond.code) + "/msg:" + respond.msg);
    }

    bool Guarded(const Callback& call) {
        if (!call) return true;
        try {
            call(respond);
            return true;
        } catch (const std::exception& e) {
            Log::e("ox_callback_error:" + operation + "/" + e.what());
        } catch (...) {
            Log::e("ox_callback_error:" + operation + "/unknown exception");
        }
        return false;
    }

    Callback m_Hook;
    OXHookOrder m_Order;
    std::atomic<bool> m_Answered{false};
};

}  // namespace Morvik
