#pragma once
// The three layouts of the recycling list view: one line of equal items,
// one line of items sized per index, and a grid of equal items. Each also
// keeps a second pool addressed by index (lstItems) for subclasses that
// manage their objects by index themselves.
#include <vector>

#include "framework/ui/widgets/IUListView.h"

namespace Morvik {

// Shared by the layouts: an index-addressed pool under a parent.
class IndexedItemPool {
public:
    engine::GameObject* Get(engine::GameObject* source, engine::GameObject* parent, int index, bool activate_new);
    void HideFrom(int first);
    std::vector<engine::Ref<engine::GameObject>> lstItems;
};

class USimpleListView : public IUListView {
public:
    int GetMaxShowItemNum() override;
    engine::Vec2 GetContentSize() override;
    engine::Vec3 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    engine::GameObject* GetItemSceneObject(engine::GameObject* parent, int index) override;
    void HideNonuseableItems() override;
    engine::Vec2 GetItemSize(int /*index*/) override { return itemSize; }

    static engine::FieldTable Fields();

    Alignment alignment = Alignment::Mid;
    engine::Vec2 itemSize;

protected:
    void Init() override;
    void AdjustViewportSize(engine::Vec2 contentSize) override;

private:
    IndexedItemPool m_Pool;
};

class USimpleDiffSizeListView : public IUListView {
public:
    int GetMaxShowItemNum() override;
    engine::Vec2 GetContentSize() override;
    engine::Vec3 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    engine::GameObject* GetItemSceneObject(engine::GameObject* parent, int index) override;
    void HideNonuseableItems() override;
    engine::Vec2 GetItemSize(int index) override;

    static engine::FieldTable Fields();

    Alignment alignment = Alignment::Mid;

protected:
    void Init() override;

private:
    float Along(engine::Vec2 v) const { return layout == Layout::Vertical ? v.y : v.x; }
    IUListItemView* itemView = nullptr;
    IndexedItemPool m_Pool;
};

class UGridListView : public IUListView {
public:
    int GetMaxShowItemNum() override;
    engine::Vec2 GetContentSize() override;
    engine::Vec3 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    engine::GameObject* GetItemSceneObject(engine::GameObject* parent, int index) override;
    void HideNonuseableItems() override;
    engine::Vec2 GetItemSize(int /*index*/) override { return itemSize; }

    static engine::FieldTable Fields();

    int m_MaxRow = 0;  // items per row; below 1: as many as fit
    int m_MaxCol = 0;  // items per column; below 1: as many as fit
    int numPerRow = 0;
    int numPerColumn = 0;
    engine::Vec2 itemSize;

protected:
    void Init() override;

private:
    IndexedItemPool m_Pool;
};

}  // namespace Morvik
