/*
 * Takes the recorded listeners off the bus and forgets them; after Reset, Register fails until a
 * bus is set again.
 */
#include "framework/core/events/EventRegisterHelper.h"

namespace Morvik {

void EventRegisterHelper::UnRegisterAll() {
    if (m_EventSystem)
        for (auto it = m_DataList.rbegin(); it != m_DataList.rend(); ++it)
            m_EventSystem->UnRegister(it->m_Key, it->m_Listener);
    m_DataList.clear();
}

void EventRegisterHelper::Reset() {
    UnRegisterAll();
    m_EventSystem = nullptr;
}

}  // namespace Morvik
