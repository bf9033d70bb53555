#pragma once
// The one host panel of every tip: tips are pooled views under m_Root, in
// the order they were shown (the last on top).
#include <optional>
#include <vector>

#include "engine/scene/Fields.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "game/core/ports/TipsService.h"

namespace Tallowin::Game {

class TipsBase;

class TipsPanel : public Morvik::AbstractPanel {
public:
    // A new tip of the request's kind.
    void PlayTipsMsg(const Morvik::EventParams& args);
    // Refreshes a showing tip of the kind, else shows one.
    void PlaySingleTipsMsg(const Morvik::EventParams& args);
    void ShowMsg(const Morvik::EventParams& args);
    engine::GameObject* GetObjByName(TipsType type);
    void Recycle(TipsBase* tip);
    void Recycle(TipsType type);
    void CloseAllTipsShow();

    const std::vector<TipsBase*>& showing() const { return m_TipsBase; }
    bool isOpen() const { return m_IsOpen; }

    static engine::FieldTable Fields();

protected:
    void OnOpen() override { m_IsOpen = true; }
    void OnClose() override;
    void Update() override;
    // The back key presses the close button of the tip on top.
    Morvik::BackKeyCodeResult OnBackKeyDown() override;

private:
    // The request with its kind as a TipsType; none (logged) for a bad one.
    std::optional<Morvik::EventParams> Accepts(const Morvik::EventParams& args) const;

    engine::Ref<engine::GameObject> m_Root;
    std::vector<TipsBase*> m_TipsBase;
    bool m_IsOpen = false;
};

}  // namespace Tallowin::Game
