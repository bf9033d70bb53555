#pragma once
// Debugging aid: shows the idle counts of registered pools.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/pools/ObjectPool.h"

namespace Morvik {

class ObjectPoolObserver : public engine::Component {
public:
    // The pool must outlive the observer (pools live for the whole process).
    void AddObserverObject(std::string name, const CountObserverAble* pool);
    void UpdateState();

    const std::vector<std::string>& poolTypeArray() const { return m_PoolTypeArray; }
    const std::vector<int>& poolCount() const { return m_PoolCount; }

private:
    std::vector<std::string> m_PoolTypeArray;
    std::vector<int> m_PoolCount;
    std::vector<const CountObserverAble*> m_ObserverObjectList;
};

}  // namespace Morvik
