/*
 * Acts as a camera that shows one given picture while playing. All state sits behind one mutex, so
 * calls may come from different threads.
 */
#include "bridges/camera/DesktopCamera.h"

namespace bridges {

bool DesktopCamera::Play(int /*width*/, int /*height*/) {
    std::lock_guard lock(m_Mutex);
    if (!m_Available) return false;
    m_Playing = true;
    // Counts successful starts, including a Play while already playing; a refused one is not
    // counted.
    ++m_Plays;
    return true;
}

void DesktopCamera::Stop() {
    std::lock_guard lock(m_Mutex);
    m_Playing = false;
}

bool DesktopCamera::isPlaying() const {
    std::lock_guard lock(m_Mutex);
    return m_Playing;
}

std::shared_ptr<engine::Texture> DesktopCamera::Frame() {
    std::lock_guard lock(m_Mutex);
    // Null while stopped, and also while playing if no picture was set.
    return m_Playing ? m_Picture : nullptr;
}

void DesktopCamera::SetPicture(std::shared_ptr<engine::Texture> picture) {
    std::lock_guard lock(m_Mutex);
    m_Picture = std::move(picture);
}

void DesktopCamera::SetAvailable(bool available) {
    std::lock_guard lock(m_Mutex);
    m_Available = available;
}

int DesktopCamera::playCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Plays;
}

}  // namespace bridges
