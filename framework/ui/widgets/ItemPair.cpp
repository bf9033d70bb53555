/*
 * Keeps item counts as a list of id and count pairs, found through an index built on the first
 * lookup. Lookups and additions by id pass through GetItemMap, which also hands the listed pairs
 * the handler's dirty recorder, so fetch a pair through the handler before changing it.
 */
#include "framework/ui/widgets/ItemPair.h"

namespace Morvik {

void ItemPair::SetItemID(int id) {
    a = id;
    SetDataDirty();
}

void ItemPair::SetItemCount(int count) {
    b = count;
    SetDataDirty();
}

void ItemPair::AddItemCount(int count) {
    b += count;
    SetDataDirty();
}

const FieldTable<ItemPair>& ItemPair::Fields() {
    static const FieldTable<ItemPair> table{{"a", &ItemPair::a}, {"b", &ItemPair::b}};
    return table;
}

const std::map<int, std::size_t>& ItemPairHandler::GetItemMap() {
    if (!m_MapBuilt) {
        m_MapBuilt = true;
        m_ItemMap.clear();
        // From the last pair to the first; the first write of an id wins, so the later pair does.
        for (std::size_t i = a.size(); i-- > 0;) {
            // Pairs already in the list get their recorder here, during the one pass that
            // m_MapBuilt allows.
            a[i].SetDirtyRecorder(m_Recorder);
            m_ItemMap.try_emplace(a[i].a, i);
        }
    }
    return m_ItemMap;
}

ItemPair* ItemPairHandler::GetItemPair(int itemID) {
    const auto& map = GetItemMap();
    auto it = map.find(itemID);
    return it == map.end() ? nullptr : &a[it->second];
}

int ItemPairHandler::GetItemCount(int itemID) {
    const ItemPair* pair = GetItemPair(itemID);
    return pair ? pair->b : 0;
}

// An unknown id starts from a new pair of 0, so adding 5 to it leaves 5.
void ItemPairHandler::AddItemCount(int itemID, int count) {
    ItemPair* pair = GetItemPair(itemID);
    if (!pair) pair = AddItemPair(itemID);
    pair->AddItemCount(count);
}

ItemPair* ItemPairHandler::AddItemPair(int itemID) {
    GetItemMap();
    ItemPair pair;
    pair.SetDirtyRecorder(m_Recorder);
    pair.a = itemID;
    pair.b = 0;
    pair.SetDataDirty();
    a.push_back(pair);
    // The new pair is last: with 3 pairs before it, its index is 3.
    m_ItemMap[itemID] = a.size() - 1;
    SetDataDirty();
    return &a.back();
}

const FieldTable<ItemPairHandler>& ItemPairHandler::Fields() {
    static const FieldTable<ItemPairHandler> table{{"a", &ItemPairHandler::a}};
    return table;
}

}  // namespace Morvik
