#pragma once
// Puts the text of a language key into the text widget on its object when
// it is created, when given a key, and again after a language switch
// (ReTranslationAll). With format arguments the text is formatted with them.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/log/TextFormat.h"

namespace Morvik {

class AutoTranslation : public engine::Component {
public:
    AutoTranslation() = default;
    AutoTranslation(const AutoTranslation& other) : Component(other), m_Key(other.m_Key), m_Value(other.m_Value) {}

    const std::string& key() const { return m_Key; }
    void SetKey(const std::string& key);
    void SetKeyValue(const std::string& key, std::vector<FormatArg> value);
    virtual void Translate();

    // Every active translated text under the panel manager's UI root, in hierarchy order.
    static void ReTranslationAll();

    // "m_Key", "m_Text".
    static engine::FieldTable Fields();

protected:
    void Awake() override { Translate(); }
    // The text for the key and arguments.
    virtual std::string TextOf() const;
    bool TakeText();

    std::string m_Key;
    engine::Ref<engine::Text> m_Text;
    std::optional<std::vector<FormatArg>> m_Value;
};

// The same with the credit layer's texts.
class AutoTranslation_Creditest : public AutoTranslation {
public:
    AutoTranslation_Creditest() = default;
    AutoTranslation_Creditest(const AutoTranslation_Creditest&) = default;

protected:
    std::string TextOf() const override;
};

}  // namespace Morvik
