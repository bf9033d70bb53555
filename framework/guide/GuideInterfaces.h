#pragma once
// What the guide tables' strings create: triggers that say when a guide or a
// step may start, and runtime parameters that find the node a trigger or a
// command works on. Parameter lists are EventParams whose items are texts
// (std::string), runtime parameters (std::shared_ptr<IRuntimeParam>) or
// empty (an unresolved reference).
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "framework/core/events/EventSystem.h"

namespace Morvik {

class ITrigger;

// (ready, the trigger that reports).
using TriggerListener = std::function<void(bool, ITrigger*)>;

class ITrigger {
public:
    virtual ~ITrigger() = default;
    virtual bool isReady() const = 0;
    virtual void SetParam(const EventParams& param) = 0;
    virtual void Start(TriggerListener listener) = 0;
    virtual void Stop() = 0;
};

class IRuntimeParam {
public:
    virtual ~IRuntimeParam() = default;
    virtual void SetParam(const EventParams& param) = 0;
};

class IUINodeFinder : public IRuntimeParam {
public:
    virtual engine::GameObject* FindNode(bool search) = 0;
};

namespace guide_param {

// The text at a position; null when the position is missing or not a text.
inline const std::string* Text(const EventParams& param, std::size_t index) {
    return index < param.size() ? std::any_cast<std::string>(&param[index]) : nullptr;
}
// The runtime parameter of type T at a position; null otherwise.
template <typename T>
std::shared_ptr<T> Object(const EventParams& param, std::size_t index) {
    if (index >= param.size()) return nullptr;
    const auto* value = std::any_cast<std::shared_ptr<IRuntimeParam>>(&param[index]);
    return value ? std::dynamic_pointer_cast<T>(*value) : nullptr;
}

}  // namespace guide_param
}  // namespace Morvik
