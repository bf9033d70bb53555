/*
 * Keeps a priority queue in one vector, with the order maintained by SiftUp and SiftDown, which
 * move an element along a single path and report each new slot through set_heapIndex. Insert
 * appends and sifts up; Pop and RemoveAt fill the gap with the last element and sift that one.
 * Bulk building and a change of mode run SiftDown over the parents instead. Slots 1 to
 * m_LastChildIndex hold no null, and the slots after them are null. Scores are read only while
 * elements move, so after changing a score the caller must call RebuildAtIndex with the element's
 * slot.
 */
#pragma once
// An array heap of element pointers, smallest (kMin) or largest (kMax) score
// on top. Slots are 1-based (slot 0 is unused; the children of slot i are 2i
// and 2i+1), and every element is told its slot, so a changed element can be
// moved into place or removed without a search. The heap does not own its
// elements.
//
// Growth: the next length is the larger of length + 4 and 1.6 times the
// length rounded half to even, so a cleared heap of 10 slots grows to 16, 26,
// 42, 67, ...
#include <cmath>
#include <concepts>
#include <span>
#include <vector>

#include "framework/core/log/Log.h"

namespace Morvik {

template <typename T>
concept IBinaryHeapElement = requires(T& element, const T& constElement, int index) {
    { constElement.sortScore() } -> std::convertible_to<double>;
    element.set_heapIndex(index);
};

enum class eBinaryHeapSortMode { kMin = 0, kMax = 1 };
// kNLog sifts each element up as it is added; kN appends them all and orders the whole heap once,
// which takes linear time.
enum class eBinaryHeapBuildMode { kNLog = 1, kN = 2 };

// The element requirement is checked where elements are used, so an element
// class may name BinaryHeap<itself> in its own definition.
template <typename T>
class BinaryHeap {
public:
    static constexpr int kMaxLength = 1 << 30;
    static constexpr double kGrowthFactor = 1.6;

    // Slot 0 counts towards minSize, so the default of 10 holds 9 elements before growing. With 0
    // or less, the first Insert grows the array to 4.
    explicit BinaryHeap(int minSize = 10, eBinaryHeapSortMode sortMode = eBinaryHeapSortMode::kMin)
        : m_Array(static_cast<std::size_t>(minSize > 0 ? minSize : 0), nullptr), m_SortMode(sortMode) {}

    BinaryHeap(std::span<T* const> dataArray, eBinaryHeapSortMode sortMode)
        : m_Array(dataArray.empty() ? 10 : dataArray.size() + 1, nullptr), m_SortMode(sortMode) {
        Insert(dataArray, eBinaryHeapBuildMode::kN);
    }

    bool Insert(T* element) {
        static_assert(IBinaryHeapElement<T>);
        if (!element) {
            Log::e("BinaryHeap Not Support Insert Null Object");
            return false;
        }
        int slot = m_LastChildIndex + 1;
        // Growth comes before any change, so a refused insert leaves the heap as it was.
        if (slot >= length() && !Grow(NextLength(length()))) return false;
        m_Array[slot] = element;
        m_LastChildIndex = slot;
        SiftUp(slot);
        return true;
    }

    bool Insert(std::span<T* const> dataArray, eBinaryHeapBuildMode buildMode) {
        // The whole span is checked before anything is stored, so one null rejects the batch and
        // leaves the heap untouched.
        for (T* element : dataArray)
            if (!element) {
                Log::e("BinaryHeap Not Support Insert Null Object");
                return false;
            }
        // The sum is the highest slot to be used plus one, in 64 bits so that it cannot overflow
        // int. With 3 elements held and 5 added it is 9, for slots 0 to 8.
        long long needed = static_cast<long long>(m_LastChildIndex) + static_cast<long long>(dataArray.size()) + 1;
        if (needed >= length() && !Grow(needed)) return false;
        if (buildMode == eBinaryHeapBuildMode::kNLog) {
            for (T* element : dataArray) Insert(element);
        } else {
            for (T* element : dataArray) {
                m_Array[++m_LastChildIndex] = element;
                // The leaves need their slot set here, because SortAsCurrentMode starts at the
                // last parent and may never move them.
                element->set_heapIndex(m_LastChildIndex);
            }
            SortAsCurrentMode();
        }
        return true;
    }

    T* Pop() {
        if (m_LastChildIndex < 1) return nullptr;
        T* top = m_Array[1];
        // The last element takes the top slot and SiftDown tells it where it ends up. The popped
        // element is not told anything and still holds its old slot number.
        m_Array[1] = m_Array[m_LastChildIndex];
        m_Array[m_LastChildIndex] = nullptr;
        --m_LastChildIndex;
        if (m_LastChildIndex >= 1) SiftDown(1);
        return top;
    }

    T* Top() const { return m_LastChildIndex >= 1 ? m_Array[1] : nullptr; }
    bool HasValue() const { return m_LastChildIndex > 0; }
    T* GetElement(int index) const {
        if (index > m_LastChildIndex || index < 0) return nullptr;
        return m_Array[index];
    }

    void RebuildAtIndex(int index) {
        if (index > m_LastChildIndex || index < 1) return;
        // A changed score can break the order in one direction only: against the parent or against
        // the children. An equal parent leads to SiftDown, which leaves the element in place if no
        // child is better.
        if (index > 1 && Better(*m_Array[index], *m_Array[index / 2]))
            SiftUp(index);
        else
            SiftDown(index);
    }

    void RemoveAt(int index) {
        if (index < 1 || index > m_LastChildIndex) return;
        if (index == m_LastChildIndex) {
            m_Array[index] = nullptr;
            --m_LastChildIndex;
            return;
        }
        // The last element may come from another branch and belong above this slot, so
        // RebuildAtIndex has to try both directions. In the min heap 1, 10, 2, 11, 12, 3, 4,
        // removing slot 4 puts 4 below 10, and it must rise to slot 2.
        m_Array[index] = m_Array[m_LastChildIndex];
        m_Array[index]->set_heapIndex(index);
        m_Array[m_LastChildIndex] = nullptr;
        --m_LastChildIndex;
        RebuildAtIndex(index);
    }

    void Sort(eBinaryHeapSortMode sortMode) {
        // Nothing happens when the mode is unchanged, even if scores have changed;
        // SortAsCurrentMode restores the order in that case.
        if (sortMode == m_SortMode) return;
        m_SortMode = sortMode;
        SortAsCurrentMode();
    }

    void SortAsCurrentMode() {
        if (m_LastChildIndex < 2) return;
        // Going from the last parent back to the top means both subtrees of a slot are already
        // heaps when it is sifted. With 7 elements the slots visited are 3, 2, 1.
        for (int i = m_LastChildIndex / 2; i >= 1; --i) SiftDown(i);
    }

    // Drops the elements without telling them.
    void Clear() {
        m_Array.assign(10, nullptr);
        m_LastChildIndex = 0;
    }

    int count() const { return m_LastChildIndex; }
    int length() const { return static_cast<int>(m_Array.size()); }
    eBinaryHeapSortMode sortMode() const { return m_SortMode; }

    static long long NextLength(long long current) {
        long long grown = static_cast<long long>(std::nearbyint(static_cast<double>(current) * kGrowthFactor));
        return grown > current + 4 ? grown : current + 4;
    }

private:
    // The comparison is strict, so equal scores never swap places, and the order in which equal
    // elements are popped is not defined.
    bool Better(const T& a, const T& b) const {
        return m_SortMode == eBinaryHeapSortMode::kMin ? a.sortScore() < b.sortScore() : a.sortScore() > b.sortScore();
    }

    bool Grow(long long newLength) {
        if (newLength > kMaxLength) {
            Log::e("Binary Heap Size really large: {0}", newLength);
            return false;
        }
        m_Array.resize(static_cast<std::size_t>(newLength), nullptr);
        return true;
    }

    void SiftUp(int index) {
        T* element = m_Array[index];
        if (!element) return;
        // Parents move down into the gap and the element is written once, after the loop. The
        // index > 1 test keeps the empty slot 0 from being read as a parent.
        while (index > 1 && Better(*element, *m_Array[index / 2])) {
            m_Array[index] = m_Array[index / 2];
            m_Array[index]->set_heapIndex(index);
            index /= 2;
        }
        m_Array[index] = element;
        element->set_heapIndex(index);
    }

    void SiftDown(int index) {
        T* element = m_Array[index];
        if (!element) return;
        while (2 * index <= m_LastChildIndex) {
            int child = 2 * index;
            // The better child must move up, otherwise it would end below its worse sibling. The
            // bounds test covers a last parent that has only a left child.
            if (child + 1 <= m_LastChildIndex && Better(*m_Array[child + 1], *m_Array[child])) ++child;
            if (!Better(*m_Array[child], *element)) break;
            m_Array[index] = m_Array[child];
            m_Array[index]->set_heapIndex(index);
            index = child;
        }
        m_Array[index] = element;
        element->set_heapIndex(index);
    }

    std::vector<T*> m_Array;
    int m_LastChildIndex = 0;
    eBinaryHeapSortMode m_SortMode;
};

}  // namespace Morvik
