#pragma once
// The framework's callback delegates: Run<> (no argument), Run<T> and
// Run<T1, T2>. A Run holds zero or more targets (see Callable for equality):
// += appends targets, -= removes the last equal run of targets, and a call
// runs every target in the order they were combined. A Run is a value: copies
// share their target list and never see each other's later changes, and a
// call runs over the list as it was when the call began, so a target may
// change the Run it was called from.
//
// Unlike event listeners, a Run may be built from a bare lambda: such a
// target equals only copies of itself (keep the Run to remove it later).
// (Inside a GoogleTest body write Morvik::Run: the fixture has a Run member.)
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/events/Callable.h"

namespace Morvik {

template <typename... Args>
class Run {
public:
    using Target = Callable<Args...>;

    Run() = default;
    Run(std::nullptr_t) {}
    Run(Target target) : m_Single(std::move(target)) {}
    Run(typename Target::FreeFunction function) : m_Single(function) {}
    template <typename C>
    Run(C* object, void (C::*method)(Args...)) : m_Single(object, method) {}
    template <typename C>
    Run(const C* object, void (C::*method)(Args...) const) : m_Single(object, method) {}
    template <typename F>
    requires std::invocable<F&, Args...> Run(CallableToken token, F&& functor)
        : m_Single(token, std::forward<F>(functor)) {}
    template <typename F>
    requires std::invocable<F&, Args...> &&
        (!std::is_same_v<std::decay_t<F>, Run>)&&(!std::is_same_v<std::decay_t<F>, Target>)&&(
            !std::is_same_v<std::decay_t<F>, std::nullptr_t>)&&(!std::
                                                                    is_function_v<std::remove_reference_t<
                                                                        F>>)&&(!std::is_pointer_v<std::decay_t<F>>)
            Run(F&& functor)
        : m_Single(Target::Anonymous(std::forward<F>(functor))) {}

    void operator()(Args... args) const {
        if (m_Many) {
            std::shared_ptr<const std::vector<Target>> snapshot = m_Many;
            for (const Target& target : *snapshot) target(args...);
        } else if (m_Single) {
            // No copy: the target reads all it needs before the call (and
            // keeps its functor alive), so the call may reassign this Run.
            m_Single(args...);
        }
    }

    bool empty() const { return !m_Many && !m_Single; }
    explicit operator bool() const { return !empty(); }
    int count() const { return m_Many ? static_cast<int>(m_Many->size()) : (m_Single ? 1 : 0); }

    std::vector<Target> targets() const {
        if (m_Many) return *m_Many;
        if (m_Single) return {m_Single};
        return {};
    }

    Run& operator+=(const Run& other) {
        if (other.empty()) return *this;
        if (empty()) return *this = other;
        std::vector<Target> combined = targets();
        for (const Target& t : other.targets()) combined.push_back(t);
        Assign(std::move(combined));
        return *this;
    }

    // Removes the last place where other's targets appear in a row.
    Run& operator-=(const Run& other) {
        if (other.empty() || empty()) return *this;
        std::vector<Target> mine = targets();
        std::vector<Target> theirs = other.targets();
        if (theirs.size() > mine.size()) return *this;
        for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            bool match = true;
            for (std::size_t i = 0; i < theirs.size() && match; ++i) match = mine[start + i] == theirs[i];
            if (match) {
                mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(start),
                           mine.begin() + static_cast<std::ptrdiff_t>(start + theirs.size()));
                Assign(std::move(mine));
                break;
            }
        }
        return *this;
    }

    friend Run operator+(Run a, const Run& b) { return a += b; }
    friend Run operator-(Run a, const Run& b) { return a -= b; }
    friend bool operator==(const Run& a, const Run& b) { return a.targets() == b.targets(); }

private:
    void Assign(std::vector<Target> list) {
        m_Single = Target();
        m_Many.reset();
        if (list.size() == 1) {
            m_Single = std::move(list.front());
        } else if (!list.empty()) {
            m_Many = std::make_shared<const std::vector<Target>>(std::move(list));
        }
    }

    Target m_Single;
    std::shared_ptr<const std::vector<Target>> m_Many;
};

}  // namespace Morvik
