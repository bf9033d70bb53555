#pragma once
// Sizes its object to what the content asks for, per axis: the minimum or the
// preferred size of the object's own layout group or graphic (a text grows
// with its words). The size changes about the pivot. Runs in the layout pass
// of LayoutGroup.h.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontal_fit() const { return m_fit[0]; }
    void set_horizontal_fit(FitMode mode) { m_fit[0] = mode; }
    FitMode vertical_fit() const { return m_fit[1]; }
    void set_vertical_fit(FitMode mode) { m_fit[1] = mode; }

    // Takes the wished size now.
    void fit();

protected:
    void LateUpdate() override;

private:
    FitMode m_fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
