/*
 * Turns names written in guide tables into numbers and callables, using two maps: one from
 * enumeration to members, one from component class to its getter and functions. OnSingletonInit
 * seeds the enumerations and the register calls add the rest. In both maps the first entry under a
 * name wins, and looking up an unknown name answers none, null or -1 without adding an entry.
 * EventTrigger and OpenPanelCommand both get their ids through ResolveEnumParam.
 */
#include "framework/guide/GuideNameRegistry.h"

#include "framework/core/events/EngineEventID.h"
#include "framework/core/log/Log.h"
#include "framework/ui/panels/EngineUI.h"

namespace Morvik {

void GuideNameRegistry::OnSingletonInit() {
    RegisterEnum<EngineEventID>("Morvik.EngineEventID");
    // OpenPanelCommand hands these numbers to UIMgr::OpenPanel as they are, so each must equal the
    // panel's UI id: a row naming Morvik.EngineUI and GuidePanel asks for 100007.
    RegisterEnum("Morvik.EngineUI", {
                                        {"Engine", 100000},
                                        {"FloatMessagePanel", 100001},
                                        {"LightMessagePanel", 100002},
                                        {"MsgBoxPanel", 100003},
                                        {"TransitionPanel", 100004},
                                        {"HighlightMaskPanel", 100005},
                                        {"GuideHandPanel", 100006},
                                        {"GuidePanel", 100007},
                                        {"MaskPanel", 100008},
                                        {"ColorFadeTransition", 100009},
                                        {"ExitPanel", 100010},
                                        {"RatePanel", 100011},
                                        {"RealNameCommitPanel", 100012},
                                        {"RealNamePopPanel", 100013},
                                        {"RealNameChildProtectedPanel", 100014},
                                        {"RealNameSkipPanel", 100015},
                                        {"RealNameTipPopPanel", 100016},
                                        {"RealNameGuestFinishPanel", 100017},
                                        {"RealNameChildWarningPopPanel", 100018},
                                    });
}

// A refused call changes nothing: a second list under a known name is dropped whole, not merged.
bool GuideNameRegistry::RegisterEnum(const std::string& fullName, std::vector<std::pair<std::string, int>> members) {
    if (fullName.empty() || m_Enums.contains(fullName)) {
        Log::w("Already Add Guide Enum:" + fullName);
        return false;
    }
    std::map<std::string, int, std::less<>> values;
    // emplace keeps the first value when a member name occurs twice in the list.
    for (auto& [name, value] : members) values.emplace(std::move(name), value);
    m_Enums.emplace(fullName, std::move(values));
    return true;
}

// Optional, because 0 and negative numbers can be real member values.
std::optional<int> GuideNameRegistry::EnumValue(std::string_view fullName, std::string_view member) const {
    auto it = m_Enums.find(fullName);
    if (it == m_Enums.end()) return std::nullopt;
    auto value = it->second.find(member);
    if (value == it->second.end()) return std::nullopt;
    return value->second;
}

// Both texts are overwritten even on failure, so the log shows what was asked for.
// "Morvik.EngineUI" with "MaskPanel" gives 100008; without the second text the member stays empty,
// the error is logged and -1 comes back. Callers take any negative result as unresolved, so a
// member needs a value of 0 or more to be usable here.
int GuideNameRegistry::ResolveEnumParam(const EventParams& pv, std::string& typeName, std::string& memberName,
                                        std::string_view failMessage) const {
    const std::string* type = guide_param::Text(pv, 0);
    const std::string* member = guide_param::Text(pv, 1);
    typeName = type ? *type : std::string();
    memberName = member ? *member : std::string();
    if (std::optional<int> value = EnumValue(typeName, memberName)) return *value;
    Log::e(std::string(failMessage) + typeName + "." + memberName);
    return -1;
}

// A known class gives false without a log, since RegisterComponentFunc comes through here before
// each function it adds.
bool GuideNameRegistry::AddComponentType(const std::string& typeName, ComponentGetter getter) {
    if (typeName.empty() || !getter) return false;
    // A class keeps its first getter; later functions join it.
    return m_Components.try_emplace(typeName, ComponentClass{std::move(getter), {}}).second;
}

// The class must be registered first. Only a duplicate function is logged; the other refusals just
// return false.
bool GuideNameRegistry::AddComponentFunc(const std::string& typeName, const std::string& funcName, ComponentFunc func) {
    auto it = m_Components.find(typeName);
    if (it == m_Components.end() || funcName.empty() || !func) return false;
    if (!it->second.funcs.emplace(funcName, std::move(func)).second) {
        Log::w("Already Add Component Func:" + typeName + "." + funcName);
        return false;
    }
    return true;
}

// The pointer leads into a map node, which later registrations do not move.
const GuideNameRegistry::ComponentGetter* GuideNameRegistry::FindComponentType(std::string_view typeName) const {
    auto it = m_Components.find(typeName);
    return it == m_Components.end() ? nullptr : &it->second.getter;
}

const GuideNameRegistry::ComponentFunc* GuideNameRegistry::FindComponentFunc(std::string_view typeName,
                                                                             std::string_view funcName) const {
    auto it = m_Components.find(typeName);
    if (it == m_Components.end()) return nullptr;
    auto func = it->second.funcs.find(funcName);
    return func == it->second.funcs.end() ? nullptr : &func->second;
}

}  // namespace Morvik
