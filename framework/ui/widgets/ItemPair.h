#pragma once
// A saved bag of item counts: ItemPair is one item id (a) with its count (b),
// ItemPairHandler the list of pairs (a) with a lookup by id that is built on
// first use and not saved. Every change marks the owning record dirty through
// the shared dirty recorder, so the record is written at the next save.
#include <map>
#include <vector>

#include "framework/core/persistence/DataClassHandler.h"
#include "framework/core/persistence/FieldTable.h"

namespace Morvik {

class ItemPair : public DataDirtyHandler {
public:
    int a = 0;  // item id
    int b = 0;  // count

    int GetItemID() const { return a; }
    void SetItemID(int id);
    int GetItemCount() const { return b; }
    void SetItemCount(int count);
    // Negative counts are allowed.
    void AddItemCount(int count);
    bool GetIsEmpty() const { return b < 1; }

    static const FieldTable<ItemPair>& Fields();
};

class ItemPairHandler : public DataDirtyHandler {
public:
    std::vector<ItemPair> a;

    // Id to index in a; built on first use. An id listed twice maps to its later pair.
    const std::map<int, std::size_t>& GetItemMap();
    // The pair, or null. Good until the next pair is added.
    ItemPair* GetItemPair(int itemID);
    int GetItemCount(int itemID);
    void AddItemCount(int itemID, int count);
    // A new pair of count 0 for an id that has none.
    ItemPair* AddItemPair(int itemID);

    static const FieldTable<ItemPairHandler>& Fields();

private:
    std::map<int, std::size_t> m_ItemMap;
    bool m_MapBuilt = false;
};

}  // namespace Morvik
