/*
 * Runs callbacks after a delay, on either real time or scaled game time. A post takes an item from
 * the pool, gives it an id, records it in the id map and puts it in one of two min heaps ordered
 * by due time. Update refreshes both clock readings, then Tick runs the due items of each heap and
 * either re-inserts or recycles them. Cancel only marks an item found through the map; Tick
 * recycles it later. OnCacheReset removes the id from the map.
 */
#include "framework/core/time/Timer.h"

#include <cstdint>
#include <vector>

#include "engine/scene/Runtime.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"

namespace Morvik {

namespace {

// Live items by id: open addressing with linear probing and backward-shift
// deletion. Ids are > 0, so 0 marks a free slot. It only allocates when it
// grows, never per insert or erase.
class TimeItemMap {
public:
    void Insert(int id, Timer::TimeItem* item) {
        // Growing beyond 70 percent keeps free slots in the table, and the probe loops need one to
        // stop. With 256 slots the 180th entry triggers it, as 1800 > 1792. The size must stay a
        // power of two for m_Mask to work.
        if ((m_Count + 1) * 10 > static_cast<int>(m_Slots.size()) * 7)
            Rehash(m_Slots.empty() ? 256 : m_Slots.size() * 2);
        std::size_t i = Home(id);
        while (m_Slots[i].id != 0 && m_Slots[i].id != id) i = (i + 1) & m_Mask;
        if (m_Slots[i].id == 0) ++m_Count;
        m_Slots[i] = {id, item};
    }

    Timer::TimeItem* Find(int id) const {
        if (id <= 0 || m_Slots.empty()) return nullptr;
        for (std::size_t i = Home(id);; i = (i + 1) & m_Mask) {
            if (m_Slots[i].id == id) return m_Slots[i].item;
            if (m_Slots[i].id == 0) return nullptr;
        }
    }

    void Erase(int id) {
        if (id <= 0 || m_Slots.empty()) return;
        std::size_t i = Home(id);
        while (m_Slots[i].id != id) {
            if (m_Slots[i].id == 0) return;
            i = (i + 1) & m_Mask;
        }
        // Shift later members of the probe run back so lookups need no tombstones.
        std::size_t hole = i;
        for (std::size_t j = (hole + 1) & m_Mask; m_Slots[j].id != 0; j = (j + 1) & m_Mask) {
            std::size_t home = Home(m_Slots[j].id);
            // An entry may move back only if its home is not between the hole and its present
            // slot, or a lookup would miss it. With the hole at 5 and an entry at 6, home 5 moves
            // and home 6 stays. The second case handles a run that wraps past the end of the
            // table.
            bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
            if (movable) {
                m_Slots[hole] = m_Slots[j];
                hole = j;
            }
        }
        m_Slots[hole] = {};
        --m_Count;
    }

    int count() const { return m_Count; }

private:
    struct Slot {
        int id = 0;
        Timer::TimeItem* item = nullptr;
    };
    std::size_t Home(int id) const {
        // The unsigned product wraps instead of overflowing.
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id) * 2654435761u) & m_Mask;
    }
    void Rehash(std::size_t size) {
        std::vector<Slot> old = std::move(m_Slots);
        m_Slots.assign(size, Slot{});
        m_Mask = size - 1;
        // Insert counts the entries again as they are added back.
        m_Count = 0;
        for (const Slot& s : old)
            if (s.id != 0) Insert(s.id, s.item);
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Mask = 0;
    int m_Count = 0;
};

TimeItemMap& ItemMap() {
    // Never deleted, so items recycled while the process shuts down can still erase their ids.
    static auto* map = new TimeItemMap();  // process-wide, like the ids
    return *map;
}

engine::Clock& CurrentClock() { return engine::Runtime::get().clock(); }

// Calendar fields as a linear count of milliseconds, no zone applied.
std::int64_t CalendarMs(const engine::DateTime& t) {
    return engine::utc_ms_from_date(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond);
}

}  // namespace

void Timer::TimeItem::Set(Run<int> callback, float delay, int repeat) {
    m_Callback = std::move(callback);
    m_DelayTime = delay;
    m_RepeatCount = repeat;
    m_CallbackTick = 0;
}

void Timer::TimeItem::OnCacheReset() {
    m_IsEnable = true;
    m_Callback = nullptr;
    m_CallbackTick = 0;
    m_HeapIndex = 0;
    // The erase needs the id, so it must come before m_ID is cleared. An entry left behind would
    // let an old id cancel the item after its reuse.
    ItemMap().Erase(m_ID);
    m_ID = -1;
}

void Timer::TimeItem::Recycle2Cache() { ObjectPool<TimeItem>::S()->Recycle(this); }

Timer::Timer() : m_UnScaleTimeHeap(128, eBinaryHeapSortMode::kMin), m_ScaleTimeHeap(128, eBinaryHeapSortMode::kMin) {}

Timer::~Timer() {
    // Pending items go back to the pool, so no id outlives this timer.
    Drop(m_UnScaleTimeHeap);
    Drop(m_ScaleTimeHeap);
}

void Timer::OnSingletonInit() {
    ResetMgr();
    // Reads the clocks before the first post, whose due time is based on them.
    StartMgr();
    m_LastDay4Year = CurrentClock().local_now().day_of_year;
    Post2Really(Run<int>(this, &Timer::CheckDate), 60.0f, -1);
}

Timer::TimeItem* Timer::NewItem(Run<int>&& callback, float delay, int repeat) {
    TimeItem* item = ObjectPool<TimeItem>::S()->Allocate();
    item->Set(std::move(callback), delay, repeat);
    // m_IsEnable is not set here; OnCacheReset leaves it true for the next use.
    item->m_ID = ++s_NextID;
    ItemMap().Insert(item->m_ID, item);
    return item;
}

int Timer::Post2Really(Run<int> callback, float delay, int repeat) {
    TimeItem* item = NewItem(std::move(callback), delay, repeat);
    Post2Really(item);
    return item->m_ID;
}

int Timer::Post2Really(Run<int> callback, const engine::DateTime& toTime) {
    // Both dates are local calendar fields, so the missing zone cancels out. Fractions are cut:
    // 1.9 seconds ahead becomes 1, and half a second ago becomes 0 without a warning.
    std::int64_t seconds = (CalendarMs(toTime) - CalendarMs(CurrentClock().local_now())) / 1000;
    if (seconds < 0) {
        Log::w("Timer Set Pass Time...");
        seconds = 0;
    }
    return Post2Really(std::move(callback), static_cast<float>(seconds), 1);
}

int Timer::Post2Scale(Run<int> callback, float delay, int repeat) {
    TimeItem* item = NewItem(std::move(callback), delay, repeat);
    Post2Scale(item);
    return item->m_ID;
}

void Timer::Post2Really(TimeItem* item) {
    if (!item) return;
    // The delay counts from the time read by the last StartMgr or Update, not from the moment of
    // the call.
    item->m_SortScore = m_CurrentUnScaleTime + item->m_DelayTime;
    m_UnScaleTimeHeap.Insert(item);
}

void Timer::Post2Scale(TimeItem* item) {
    if (!item) return;
    item->m_SortScore = m_CurrentScaleTime + item->m_DelayTime;
    m_ScaleTimeHeap.Insert(item);
}

bool Timer::Cancel(int id) {
    TimeItem* item = ItemMap().Find(id);
    if (!item) return false;
    // The item stays in its heap until it reaches the top, and its id stays valid until then, so
    // cancelling twice returns true both times.
    if (item->m_IsEnable) {
        item->m_Callback = nullptr;
        item->m_IsEnable = false;
    }
    return true;
}

void Timer::Drop(BinaryHeap<TimeItem>& heap) {
    while (TimeItem* item = heap.Pop()) item->Recycle2Cache();
    heap.Clear();
}

void Timer::ResetMgr() {
    Drop(m_UnScaleTimeHeap);
    Drop(m_ScaleTimeHeap);
}

void Timer::StartMgr() {
    engine::Clock& clock = CurrentClock();
    m_CurrentUnScaleTime = clock.realtime_since_startup();
    m_CurrentScaleTime = clock.time();
}

void Timer::Update() {
    StartMgr();
    Tick(m_UnScaleTimeHeap, m_CurrentUnScaleTime);
    Tick(m_ScaleTimeHeap, m_CurrentScaleTime);
}

void Timer::Tick(BinaryHeap<TimeItem>& heap, double now) {
    while (TimeItem* item = heap.Top()) {
        // A cancelled item is recycled as soon as it is on top, whether due or not.
        if (!item->m_IsEnable) {
            heap.Pop();
            item->Recycle2Cache();
            continue;
        }
        // The strict comparison ends the loop for a repeating item with delay 0: its new score
        // equals now, so it waits for a later Update.
        if (!(item->m_SortScore < now)) break;
        // The item leaves the heap before its callback runs, so the callback can post new items
        // without disturbing it.
        heap.Pop();
        if (item->m_Callback) {
            ++item->m_CallbackTick;
            item->m_Callback(item->m_CallbackTick);
        }
        // A count of 3 runs three times, 0 and 1 both run once, and a negative count is never
        // reduced and repeats until cancelled.
        if (item->m_RepeatCount > 0) --item->m_RepeatCount;
        // The flag is read after the callback, so a Cancel made during it prevents the re-insert.
        if (item->m_IsEnable && item->m_RepeatCount != 0) {
            // The next run counts from now, not from the missed due time. With delay 1, an item
            // due at 5.0 but run at 5.3 is next due at 6.3, and lost runs are not made up.
            item->m_SortScore = now + item->m_DelayTime;
            heap.Insert(item);
        } else {
            item->Recycle2Cache();
        }
    }
}

void Timer::CheckDate(int /*tick*/) {
    // Runs about once a minute, so the event can follow midnight by up to roughly that long.
    int today = CurrentClock().local_now().day_of_year;
    if (today == m_LastDay4Year) return;
    m_LastDay4Year = today;
    EventSystem::S()->Send(EngineEventID::OnDateUpdate);
}

}  // namespace Morvik
