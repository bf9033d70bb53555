#pragma once
// The names the guide tables may use besides class names: enumerations by
// their full name ("Morvik.EngineEventID") with their members, for the
// event trigger and the open-panel command, and component functions that
// the function-call parameter may call on a node. Both are closed: a module
// registers what the tables may name at start-up, and nothing else resolves.
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EnumNames.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/guide/GuideInterfaces.h"

namespace Morvik {

class GuideNameRegistry : public TSingleton<GuideNameRegistry> {
public:
    // (the component, the argument texts) -> the node it answers, or null.
    using ComponentFunc = std::function<engine::GameObject*(engine::Component&, const std::vector<std::string>&)>;
    using ComponentGetter = std::function<engine::Component*(engine::GameObject&)>;

    void OnSingletonInit() override;

    // Members as (name, value); an enumeration registered twice keeps its first entry.
    bool RegisterEnum(const std::string& fullName, std::vector<std::pair<std::string, int>> members);
    template <typename E>
    requires NamedEnum<E>
    bool RegisterEnum(const std::string& fullName) {
        std::vector<std::pair<std::string, int>> members;
        for (const EnumMember<E>& member : std::span<const EnumMember<E>>(EnumMembers(E{})))
            members.emplace_back(std::string(member.name), static_cast<int>(member.value));
        return RegisterEnum(fullName, std::move(members));
    }
    // The member's value; none when the enumeration or the member is unknown.
    std::optional<int> EnumValue(std::string_view fullName, std::string_view member) const;
    bool HasEnum(std::string_view fullName) const { return m_Enums.find(fullName) != m_Enums.end(); }
    // Positions 0 and 1 of a parameter list as an enumeration's full name and a
    // member (kept in the two texts); the value, or -1 after failMessage + "Type.Member".
    int ResolveEnumParam(const EventParams& pv, std::string& typeName, std::string& memberName,
                         std::string_view failMessage) const;

    // A component class the tables may name, found on a node by T.
    template <typename T>
    bool RegisterComponentType(const std::string& typeName) {
        return AddComponentType(typeName,
                                [](engine::GameObject& node) -> engine::Component* { return node.get_component<T>(); });
    }
    // A function of a registered class; registering it also registers the class.
    template <typename T>
    bool RegisterComponentFunc(const std::string& typeName, const std::string& funcName,
                               std::function<engine::GameObject*(T&, const std::vector<std::string>&)> func) {
        RegisterComponentType<T>(typeName);
        return AddComponentFunc(typeName, funcName,
                                [func = std::move(func)](engine::Component& c, const std::vector<std::string>& args) {
                                    return func(static_cast<T&>(c), args);
                                });
    }
    const ComponentGetter* FindComponentType(std::string_view typeName) const;
    const ComponentFunc* FindComponentFunc(std::string_view typeName, std::string_view funcName) const;

private:
    bool AddComponentType(const std::string& typeName, ComponentGetter getter);
    bool AddComponentFunc(const std::string& typeName, const std::string& funcName, ComponentFunc func);

    struct ComponentClass {
        ComponentGetter getter;
        std::map<std::string, ComponentFunc, std::less<>> funcs;
    };
    std::map<std::string, std::map<std::string, int, std::less<>>, std::less<>> m_Enums;
    std::map<std::string, ComponentClass, std::less<>> m_Components;
};

}  // namespace Morvik
