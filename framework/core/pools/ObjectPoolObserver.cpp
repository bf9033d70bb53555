#include "framework/core/pools/ObjectPoolObserver.h"

namespace Morvik {

void ObjectPoolObserver::AddObserverObject(std::string name, const CountObserverAble* pool) {
    m_PoolTypeArray.push_back(std::move(name));
    m_PoolCount.push_back(pool ? pool->currentCount() : 0);
    m_ObserverObjectList.push_back(pool);
}

void ObjectPoolObserver::UpdateState() {
    for (std::size_t i = 0; i < m_ObserverObjectList.size(); ++i)
        m_PoolCount[i] = m_ObserverObjectList[i] ? m_ObserverObjectList[i]->currentCount() : 0;
}

}  // namespace Morvik
