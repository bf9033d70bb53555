#pragma once
// Calls a callback under a guard: an exception becomes a logged failure (or
// is handed back) instead of ending the caller. A missing callback counts as
// a failed call.
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "framework/core/log/Log.h"

namespace Morvik {

class ERunner {
public:
    template <typename F, typename... P>
    requires(!std::is_same_v<F, std::exception_ptr>) static bool Run(const F& run, P&&... params) {
        std::exception_ptr except;
        if (Run(except, run, std::forward<P>(params)...)) return true;
        Log::e(except);
        return false;
    }

    // The same without a log: the exception is stored in except (none on success).
    template <typename F, typename... P>
    static bool Run(std::exception_ptr& except, const F& run, P&&... params) {
        except = nullptr;
        try {
            if (IsMissing(run)) throw std::invalid_argument("Callback is none");
            run(std::forward<P>(params)...);
            return true;
        } catch (...) {
            except = std::current_exception();
            return false;
        }
    }

private:
    template <typename F>
    static bool IsMissing(const F& run) {
        if constexpr (std::is_pointer_v<F>) {
            return run == nullptr;
        } else if constexpr (std::is_constructible_v<bool, const F&>) {
            return !static_cast<bool>(run);
        } else {
            return false;
        }
    }
};

}  // namespace Morvik
