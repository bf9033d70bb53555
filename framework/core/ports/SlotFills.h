#pragma once
// The fills of ServiceSlots that one owner made (the composition root, the
// platform's list of stand-ins), emptied again in reverse order.
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

// One fill, not made yet: installs its service and answers how to take it out.
class SlotFill {
public:
    template <typename I>
    static SlotFill Of(std::shared_ptr<I> service) {
        SlotFill fill;
        if (service)
            fill.m_Install = [service]() -> std::function<void()> {
                const I* filled = service.get();
                ServiceSlot<I>::Install(service);
                return [filled] { ServiceSlot<I>::Uninstall(filled); };
            };
        return fill;
    }
    // Nothing when made of no service.
    std::function<void()> Install() const { return m_Install ? m_Install() : std::function<void()>(); }

private:
    std::function<std::function<void()>()> m_Install;
};

class SlotFills {
public:
    SlotFills() = default;
    SlotFills(const SlotFills&) = delete;
    SlotFills& operator=(const SlotFills&) = delete;
    SlotFills(SlotFills&&) = default;
    SlotFills& operator=(SlotFills&&) = default;
    ~SlotFills() { Undo(); }

    // Fills slot I with the service (none: the slot is left as it is).
    template <typename I>
    void Fill(std::shared_ptr<I> service) {
        Fill(SlotFill::Of<I>(std::move(service)));
    }
    void Fill(const SlotFill& fill) {
        if (auto empty = fill.Install()) m_Undo.push_back(std::move(empty));
    }
    // Work that is no slot but is undone in the same order.
    void OnUndo(std::function<void()> undo) { m_Undo.push_back(std::move(undo)); }
    // Empties the slots that still hold what was put there, last first.
    void Undo() {
        for (auto it = m_Undo.rbegin(); it != m_Undo.rend(); ++it) (*it)();
        m_Undo.clear();
    }

private:
    std::vector<std::function<void()>> m_Undo;
};

}  // namespace Morvik
