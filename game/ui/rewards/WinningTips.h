#pragma once
// The winnings marquee: one line that now and then scrolls the notice that
// a player (a row of "FloatReward") has withdrawn cash. It scrolls a line as
// soon as it starts, then one more 30 to 60 s of game time after each
// scroll began; each scroll runs m_MoveTime seconds from the start mark to
// the end mark, and the background shows only while it runs. The lines take
// turns; a table without rows scrolls nothing.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Tallowin::Game {

class WinningTips;

class WinningTipsItem : public engine::Component {
public:
    WinningTipsItem() = default;
    WinningTipsItem(const WinningTipsItem& other) : engine::Component(other), m_Desc(other.m_Desc) {}

    engine::Ref<engine::Text> m_Desc;

    void OnInit(WinningTips* owner);
    virtual void UpdateUI();
    engine::Text* TxtDesc() const { return m_Desc.get(); }
    engine::Image* ImgBg() const { return m_Image; }

    static engine::FieldTable Fields();

private:
    engine::Image* m_Image = nullptr;
    WinningTips* m_WinningTips = nullptr;
};

class WinningTips : public engine::Component {
public:
    // Rows a notice needs: the table's first and last are never told.
    static constexpr std::size_t kMinRows = 3;

    WinningTips() = default;
    WinningTips(const WinningTips& other);

    engine::Ref<engine::Image> m_bg;
    std::vector<engine::Ref<WinningTipsItem>> m_Item;
    engine::Ref<engine::GameObject> m_TopTrans;
    engine::Ref<engine::GameObject> m_CenterTrans;
    engine::Ref<engine::GameObject> m_BottomTrans;
    float m_MoveTime = 8;

    virtual void RandomIntervalTime();
    virtual void PreMove();
    virtual void Move();
    // A notice for a row drawn from the whole table; empty without rows.
    virtual std::string GetRandomTipsShow();

    float intervalTime() const { return m_IntervalTime; }
    int curIndex() const { return m_CurIndex; }
    double lastTime() const { return m_lastTime; }
    const std::vector<WinningTipsItem*>& moveItems() const { return m_MoveItem; }

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The background shows while a line scrolls and some of its words are
    // inside the mask: never an empty pill.
    void ShowBgWhileWordsShow();

    std::vector<WinningTipsItem*> m_MoveItem;
    bool m_Moving = false;
    float m_IntervalTime = 30;
    int m_CurIndex = 0;
    double m_lastTime = 0;
};

}  // namespace Tallowin::Game
