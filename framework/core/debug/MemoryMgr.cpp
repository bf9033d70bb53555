/*
 * Reads memory and resource figures and presents them in two ways. While the component is enabled,
 * a source in the immediate text pass calls ScreenLines, which takes new readings on each call.
 * MonitorMemorySize compares a new reading with the limits in MB, keeps its state in static flags
 * and writes errors to the log sink. Both get their figures through CurrentReadings, so a replaced
 * source changes the display and the checks together.
 */
#include "framework/core/debug/MemoryMgr.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "engine/platform/LogSink.h"
#include "engine/render/scene/ImmediateText.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {
namespace {

MemoryMgr::Readings ProcessReadings() {
    MemoryMgr::Readings readings;
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0, resident = 0;
    // The first two numbers are the total and resident sizes in pages, hence the page size factor:
    // 25600 pages of 4096 bytes are 100 MB. If they cannot be read, both fields keep their
    // defaults.
    if (statm >> pages >> resident) {
        const std::int64_t page = sysconf(_SC_PAGESIZE);
        readings.reserved = pages * page;
        readings.allocated = resident * page;
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped outside the arena are counted by hblkhd alone, so it is added to both the size
    // and the part in use.
    readings.heapSize = static_cast<std::int64_t>(info.arena + info.hblkhd);
    readings.heapUsed = static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#endif
    return readings;
}

}  // namespace

MemoryMgr::Readings MemoryMgr::CurrentReadings() {
    if (auto source = MemoryReadingsSlot::Get()) return source->Read();
    return ProcessReadings();
}

MemoryMgr::ResCounts MemoryMgr::CurrentResCounts() {
    std::shared_ptr<IResCounter> counter = ServiceSlot<IResCounter>::Get();
    return counter ? counter->CountRes() : ResCounts{};
}

// Only logs; the screen lines are registered by OnEnable.
void MemoryMgr::Init() { Log::i("InitMrmoryMgr"); }

void MemoryMgr::OnEnable() {
    // Keeps a second enable from adding the same lines twice. The source captures this, so
    // OnDisable must remove it before the object goes away.
    if (m_ScreenPass != 0) return;
    if (engine::ImmediateText* pass = engine::ImmediateText::current())
        m_ScreenPass = pass->add_source([this](std::vector<engine::ImmediateText::Label>& labels) {
            for (std::string& line : ScreenLines()) labels.push_back({std::move(line), engine::Color(1, 1, 0.6f, 1)});
        });
}

void MemoryMgr::OnDisable() {
    if (m_ScreenPass == 0) return;
    if (engine::Runtime* runtime = engine::Runtime::current())
        if (auto* pass = runtime->find_service<engine::ImmediateText>()) pass->remove_source(m_ScreenPass);
    m_ScreenPass = 0;
}

void MemoryMgr::MonitorMemorySize() {
    const Readings now = CurrentReadings();
    if (ByteToM(now.reserved) > 0.7f * static_cast<float>(m_MaxMemoryUse)) {
        s_isFreeMemory = true;
        if (ByteToM(now.heapSize) > static_cast<float>(m_MaxMemoryUse)) {
            if (!s_isFreeMemory2) {
                s_isFreeMemory2 = true;
                engine::LogSink::write(engine::LogKind::Error, "总内存超标告警 ！当前总内存使用量： " +
                                                                   RealToText(ByteToM(now.allocated)) + "M");
            }
        } else {
            s_isFreeMemory2 = false;
        }
    } else {
        s_isFreeMemory = false;
    }
    // With the limit at 50 MB, the first flag is set above 35 MB and the error is written above 50
    // MB. The second flag stops repeats: 51 writes, 52 does not, 45 clears the flag, and 51 writes
    // again.
    if (ByteToM(now.heapUsed) > 0.7f * static_cast<float>(m_MaxHeapMemoryUse)) {
        s_isFreeHeapMemory = true;
        if (ByteToM(now.heapUsed) > static_cast<float>(m_MaxHeapMemoryUse)) {
            if (!s_isFreeHeapMemory2) {
                s_isFreeHeapMemory2 = true;
                engine::LogSink::write(engine::LogKind::Error, "堆内存超标告警 ！当前堆内存使用量： " +
                                                                   RealToText(ByteToM(now.heapUsed)) + "M");
            }
        } else {
            s_isFreeHeapMemory2 = false;
        }
    } else {
        s_isFreeHeapMemory = false;
    }
}

std::vector<std::string> MemoryMgr::ScreenLines() const {
    if (!m_DisplayOnGUI) return {};
    const Readings now = CurrentReadings();
    const ResCounts counts = CurrentResCounts();
    return {Format("Reserved：{0}M, TotalAllocated:{1}M", ByteToM(now.reserved), ByteToM(now.allocated)),
            Format("Heap：{0}M, HeadUsed:{1}M", ByteToM(now.heapSize), ByteToM(now.heapUsed)),
            Format("ResLoader:{0}, Res:{1}, AB:{2}", counts.loaders, counts.resources, counts.bundles)};
}

}  // namespace Morvik
