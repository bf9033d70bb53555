// Panel templates over arbitrary bytes: the capped JSON parse, then the tree
// builder with the UI widgets and a component with every kind of field.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/platform/LogSink.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRegistration.h"

namespace {

// Test component with plain values, engine structs, object and component references, and lists.
// m_Other refers to the type itself, so a template can describe components that point at each
// other or at themselves.
struct Everything : engine::Component {
    bool m_Flag = false;
    int m_Count = 0;
    float m_Speed = 0;
    std::string m_Name;
    engine::Vec2 m_At;
    engine::Vec3 m_Where;
    engine::Color m_Tint;
    engine::Rect m_Box;
    engine::Ref<engine::GameObject> m_Obj;
    engine::Ref<Everything> m_Other;
    std::vector<engine::Ref<engine::GameObject>> m_List;
    std::vector<float> m_Numbers;
};

engine::Runtime* s_Runtime = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogSink::set_echo(false);
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = "/nonexistent-fuzz-data";
    // Never deleted: the one runtime serves all inputs and lasts until the process ends.
    s_Runtime = new engine::Runtime(std::move(options));
    engine::register_ui_components();
    // The first string is the name under which the component is registered; each field entry ties
    // a name to the member it fills. A member without an entry here would keep its initial value
    // and go untested.
    engine::ComponentRegistry::register_type<Everything>(
        "Everything",
        {engine::field("m_Flag", &Everything::m_Flag), engine::field("m_Count", &Everything::m_Count),
         engine::field("m_Speed", &Everything::m_Speed), engine::field("m_Name", &Everything::m_Name),
         engine::field("m_At", &Everything::m_At), engine::field("m_Where", &Everything::m_Where),
         engine::field("m_Tint", &Everything::m_Tint), engine::field("m_Box", &Everything::m_Box),
         engine::field("m_Obj", &Everything::m_Obj), engine::field("m_Other", &Everything::m_Other),
         engine::field("m_List", &Everything::m_List), engine::field("m_Numbers", &Everything::m_Numbers)});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The depth cap bounds nesting, so input such as thousands of opening brackets is rejected
    // before recursive code can exhaust the stack. A failed parse comes back as a discarded value,
    // not as an exception.
    nlohmann::json description = engine::parse_json_capped(text, engine::Template::kMaxJsonDepth);
    if (description.is_discarded()) return 0;
    // Valid JSON need not describe a usable tree, so a null root ends the work on this input. A
    // root that was built is also cloned, which takes the fields and references through the copy
    // path.
    if (engine::GameObject* root = engine::Template::instantiate(description)) {
        (void)engine::GameObject::instantiate(*root);
        s_Runtime->step_frame();  // wakes, lays out and draws nothing
        // The runtime outlives the input, so objects left behind would use up memory and make a
        // crash depend on earlier inputs. The loop goes over the scene's roots instead of
        // destroying only root, because the clone has to go as well.
        for (engine::GameObject* object : s_Runtime->scenes().active_scene().roots())
            engine::GameObject::destroy_immediate(object);
    }
    return 0;
}
