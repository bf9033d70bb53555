/*
 * Builds object trees from JSON templates and checks the resulting objects, their component fields
 * and the logged messages. Two small component types are registered by name, so that a template's
 * "type" selects the class and its other keys reach the members. References written as paths are
 * resolved within the new tree, before Awake runs. Faults fall into two groups: a bad component or
 * field is skipped with a message while the rest is built, whereas a bad root, transform or
 * nesting depth yields a null result.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::GameObject;

// Registered through its setter, so the template loader must call a method here instead of writing
// a member directly.
struct Label : engine::Component {
    std::string text;
    void set_text(std::string value) { text = std::move(value); }
};

// Offers one member for each kind of field under test: a component reference, an object reference,
// a list of references, a number and a colour. The initial m_Speed of 1 is what a refused value
// must leave behind.
struct Panel : engine::Component {
    engine::Ref<Label> m_TxtTitle;
    engine::Ref<GameObject> m_ObjLock;
    std::vector<engine::Ref<Label>> m_Labels;
    float m_Speed = 1;
    engine::Color m_Tint;
    bool woke_with_title = false;
    // Records at wake time whether the reference was already set; checking it after the build
    // could not reveal a wrong order.
    void Awake() override { woke_with_title = static_cast<bool>(m_TxtTitle); }
};

// Runs for every test's fixture, so registering the same names again within one process has to be
// harmless.
void register_types() {
    engine::ComponentRegistry::register_type<Label>("Label", {engine::property("text", &Label::set_text)});
    engine::ComponentRegistry::register_type<Panel>(
        "Panel", {engine::field("m_TxtTitle", &Panel::m_TxtTitle), engine::field("m_ObjLock", &Panel::m_ObjLock),
                  engine::field("m_Labels", &Panel::m_Labels), engine::field("m_Speed", &Panel::m_Speed),
                  engine::field("m_Tint", &Panel::m_Tint)});
}

// Paths such as "Header/Title" start at the object that carries the component. They name children
// that come later in the text, so they can be resolved only once those objects exist. "Lock" is
// used both as an object and, in m_Labels, as the Label on that object. m_Missing and NoSuchType
// match nothing registered and must not stop the build.
const char* kPanel = R"({
  "name": "Shop", "ui": true, "rect": {"sizeDelta": [400, 300]},
  "components": [
    {"type": "Panel", "m_TxtTitle": "Header/Title", "m_ObjLock": "Lock", "m_Labels": ["Header/Title", "Lock"],
     "m_Speed": 2.5, "m_Tint": "#FF000080", "m_Missing": 1},
    {"type": "NoSuchType"}
  ],
  "children": [
    {"name": "Header", "ui": true, "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 60]},
     "children": [{"name": "Title", "ui": true, "components": [{"type": "Label", "text": "商店"}]}]},
    {"name": "Lock", "active": false, "components": [{"type": "Label", "text": "locked"}]}
  ]
})";

class TemplateTest : public testing_support::RuntimeTest {
protected:
    TemplateTest() { register_types(); }
};

TEST_F(TemplateTest, BuildsTheTreeAndSetsFieldsBeforeAnythingWakes) {
    GameObject* shop = engine::Template::instantiate(nlohmann::json::parse(kPanel));
    ASSERT_NE(shop, nullptr);
    auto* panel = shop->get_component<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->woke_with_title);
    ASSERT_TRUE(panel->m_TxtTitle);
    EXPECT_EQ(panel->m_TxtTitle->text, "商店");
    EXPECT_EQ(panel->m_ObjLock.get(), shop->find_child("Lock"));
    EXPECT_FALSE(panel->m_ObjLock->active_self());
    EXPECT_FLOAT_EQ(panel->m_Speed, 2.5f);
    // The last two hex digits, 80, are the alpha: 128 of 255, about 0.502.
    EXPECT_NEAR(panel->m_Tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(panel->m_Labels.size(), 2u);
    EXPECT_EQ(m_log.count("has no field m_Missing"), 1);
    EXPECT_EQ(m_log.count("unknown component type \"NoSuchType\""), 1);
    // The header is laid out along the top of the shop.
    EXPECT_NEAR(shop->find_child("Header")->transform().rect().width, 400, 1e-3);
}

TEST_F(TemplateTest, ClonesPointIntoTheirOwnTree) {
    GameObject* shop = engine::Template::instantiate(nlohmann::json::parse(kPanel));
    GameObject* copy = GameObject::instantiate(*shop);
    auto* panel = copy->get_component<Panel>();
    ASSERT_TRUE(panel->m_TxtTitle);
    // The original tree is still alive, so a reference left pointing into it would also be
    // non-null. Comparing with the copy's own children is what tells the two apart.
    EXPECT_EQ(panel->m_TxtTitle->game_object(), copy->find_child("Header/Title"));
    EXPECT_EQ(panel->m_ObjLock.get(), copy->find_child("Lock"));
    EXPECT_EQ(panel->m_Labels[1]->game_object(), copy->find_child("Lock"));
}

TEST_F(TemplateTest, BadInputIsRefusedWithAClearLine) {
    EXPECT_EQ(engine::Template::instantiate(nlohmann::json::array()), nullptr);
    EXPECT_EQ(engine::Template::instantiate(nlohmann::json::parse(R"({"name": "A", "position": "up"})")), nullptr);
    EXPECT_EQ(engine::Template::instantiate_file(data_dir() / "missing.json"), nullptr);
    EXPECT_EQ(m_log.count("Template not found"), 1);
    // The temporary stream is closed at the end of this statement, so the text is complete before
    // the template is read.
    std::ofstream(data_dir() / "broken.json") << "{ not json";
    EXPECT_EQ(engine::Template::instantiate_file(data_dir() / "broken.json"), nullptr);
    EXPECT_EQ(m_log.count("Template is not valid JSON"), 1);
    // A field pointing at nothing is skipped with a warning, the rest still builds.
    GameObject* built = engine::Template::instantiate(
        nlohmann::json::parse(R"({"name": "B", "components": [{"type": "Panel", "m_TxtTitle": "Nope"}]})"));
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->get_component<Panel>()->m_TxtTitle);
    EXPECT_EQ(m_log.count("no object at \"Nope\""), 1);
}

// Templates come from downloaded bundles: a wrongly typed member is a
// warning and its default, never an exception out of the JSON library.
TEST_F(TemplateTest, WronglyTypedMembersWarnAndKeepTheirDefaults) {
    // Pairs a template with part of the message it must cause. Messages begin with the object's
    // path, as in "A/ui"; when the name itself is unusable there is no path to show. For layer,
    // 1e300 is not an integer at all, while 99999999999 is one but exceeds a 32-bit int.
    struct Case {
        const char* json;
        const char* warning;
    };
    const Case cases[] = {
        {R"({"name": 7})", "name is not a text"},
        {R"({"name": "A", "ui": "yes"})", "A/ui is not true or false"},
        {R"({"name": "A", "active": 1})", "A/active is not true or false"},
        {R"({"name": "A", "tag": ["x"]})", "A/tag is not a text"},
        {R"({"name": "A", "layer": 1e300})", "A/layer is not an integer"},
        {R"({"name": "A", "layer": 99999999999})", "A/layer is not an integer"},
        {R"({"name": "A", "components": [{"type": "Label", "enabled": "no"}]})",
         "A/Label.enabled is not true or false"},
        {R"({"name": "A", "components": [{"type": 5}]})", "A/ has a component without a type name"},
        {R"({"name": "A", "components": [{"type": null}, 3]})", "A/ has a component without a type name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Several cases expect the same text, so a message left over from an earlier case could
        // make a later one pass.
        m_log.clear();
        GameObject* built = engine::Template::instantiate(nlohmann::json::parse(c.json));
        ASSERT_NE(built, nullptr);
        EXPECT_TRUE(built->active_self());
        EXPECT_EQ(built->layer(), 0);
        // At least one, not exactly one: the last template holds two faulty components.
        EXPECT_GE(m_log.count(c.warning), 1);
    }
}

// Converting a number a float cannot hold is undefined: such values are refused.
TEST_F(TemplateTest, NumbersOutOfRangeAreRefused) {
    // 1e300 fits a double, so the JSON parses, but it is far above a float's maximum of about
    // 3.4e38. In a transform this refuses the whole template; in a component field, as below, only
    // that field is skipped.
    EXPECT_EQ(engine::Template::instantiate(nlohmann::json::parse(R"({"name": "A", "rotation": 1e300})")), nullptr);
    EXPECT_EQ(engine::Template::instantiate(nlohmann::json::parse(R"({"name": "A", "position": [0, -1e300]})")),
              nullptr);
    EXPECT_EQ(m_log.count("has a malformed transform"), 2);
    GameObject* built = engine::Template::instantiate(nlohmann::json::parse(
        R"({"name": "B", "components": [{"type": "Panel", "m_Speed": 1e300, "m_Tint": [1e300, 0, 0]}]})"));
    ASSERT_NE(built, nullptr);
    EXPECT_FLOAT_EQ(built->get_component<Panel>()->m_Speed, 1);
    EXPECT_EQ(m_log.count("m_Speed: the number is out of range"), 1);
    EXPECT_EQ(m_log.count("m_Tint:"), 1);
}

TEST_F(TemplateTest, DeepNestingIsRefusedNotAStackOverflow) {
    // Built in code: twenty thousand levels, far past the cap.
    nlohmann::json deep = nlohmann::json::object();
    for (int i = 0; i < 20000; ++i) {
        nlohmann::json node = nlohmann::json::object();
        node["name"] = "n";
        node["children"] = nlohmann::json::array();
        // Moving hands over the nested value in constant time. Copying would walk the whole nest
        // again at every level, recursing ever deeper.
        node["children"].push_back(std::move(deep));
        deep = std::move(node);
    }
    EXPECT_EQ(engine::Template::instantiate(deep), nullptr);
    EXPECT_EQ(m_log.count("nests deeper than 64 objects"), 1);

    // Read from a file: the text is refused before a tree is built.
    std::string text;
    // Writes 20000 openings, one empty object and 20000 matching closings, so the text is valid
    // JSON and depth is the only reason to refuse it.
    for (int i = 0; i < 20000; ++i) text += R"({"children":[)";
    text += "{}";
    for (int i = 0; i < 20000; ++i) text += "]}";
    std::ofstream(data_dir() / "deep.json") << text;
    EXPECT_EQ(engine::Template::instantiate_file(data_dir() / "deep.json"), nullptr);
    EXPECT_EQ(m_log.count("Template nests too deep"), 1);

    // At the cap a tree still builds.
    nlohmann::json ok = nlohmann::json::object();
    // Counting from 1 adds kMaxDepth - 1 parents around the innermost object, which makes exactly
    // kMaxDepth levels. One more pass would exceed the cap.
    for (int i = 1; i < engine::Template::kMaxDepth; ++i)
        ok = nlohmann::json{{"children", nlohmann::json::array({ok})}};
    EXPECT_NE(engine::Template::instantiate(ok), nullptr);
}

}  // namespace
