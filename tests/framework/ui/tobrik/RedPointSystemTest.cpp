// The badge tree: leaves hold counts, inner nodes sum them, and listeners hear
// exactly the nodes whose count was set or moved; modules by key.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "framework/ui/tobrik/RedPointSystem.h"
#include "tests/support/TestSupport.h"

namespace {

using Tobrik::RedPointNode;

// root -> (A -> (A1, A2), B), every node counting its notifications.
class RedPointTreeTest : public ::testing::Test {
protected:
    // The listeners are attached after the tree is linked, so nothing that happens while it is
    // built can enter m_Heard.
    RedPointTreeTest() {
        m_A->AddNode(m_A1);
        m_A->AddNode(m_A2);
        m_Root->AddNode(m_A);
        m_Root->AddNode(m_B);
        // The map is a temporary that is gone after the loop, so each callback keeps its own copy
        // of the name. The raw node pointers are used just inside the loop; the fixture's shared
        // pointers own the nodes.
        for (auto& [name, node] : std::map<std::string, RedPointNode*>{
                 {"root", m_Root.get()}, {"A", m_A.get()}, {"A1", m_A1.get()}, {"A2", m_A2.get()}, {"B", m_B.get()}})
            node->OnNumChange += Morvik::Run<>([this, name = name] { ++m_Heard[name]; });
    }
    std::shared_ptr<RedPointNode> m_Root = std::make_shared<RedPointNode>(), m_A = std::make_shared<RedPointNode>(),
                                  m_A1 = std::make_shared<RedPointNode>(), m_A2 = std::make_shared<RedPointNode>(),
                                  m_B = std::make_shared<RedPointNode>();
    // A node that announced nothing has no key here, so comparing the whole map also proves the
    // silence of the nodes that are not listed.
    std::map<std::string, int> m_Heard;
};

TEST_F(RedPointTreeTest, InnerNodesSumTheirChildrenAndOnlyMovedSumsAnnounce) {
    m_A1->SetPointNum(2);
    m_B->SetPointNum(1);
    EXPECT_EQ(m_A->PointNum(), 2);
    EXPECT_EQ(m_Root->PointNum(), 3);
    m_Heard.clear();
    // A1 drops from 2 to 0, which moves A from 2 to 0 and the root from 3 to 1. A2 and B lie off
    // that path and must stay silent.
    m_A1->SetPointNum(0);
    EXPECT_EQ(m_Heard, (std::map<std::string, int>{{"A", 1}, {"A1", 1}, {"root", 1}}));
    EXPECT_EQ(m_Root->PointNum(), 1);

    m_Heard.clear();
    m_B->SetPointNum(1);  // the same value: the leaf hears it, no ancestor does
    EXPECT_EQ(m_Heard, (std::map<std::string, int>{{"B", 1}}));
}

TEST_F(RedPointTreeTest, NegativeCountsAreZeroAndInnerCountsCannotBeSet) {
    // A negative count is held as 0, so a leaf can never lower the sum of its parent.
    m_A2->SetPointNum(-3);
    EXPECT_EQ(m_A2->PointNum(), 0);
    m_A2->SetPointNum(4);
    m_Heard.clear();
    // A has children, so its count is their sum and the 99 is ignored without any announcement. It
    // keeps showing the 4 that A2 holds.
    m_A->SetPointNum(99);
    EXPECT_EQ(m_A->PointNum(), 4);
    EXPECT_TRUE(m_Heard.empty());
    EXPECT_TRUE(m_Root->IsRoot());
    EXPECT_FALSE(m_A->IsEnd());
    EXPECT_TRUE(m_A1->IsEnd());
}

TEST_F(RedPointTreeTest, ANewChildCountsFromTheNextChangeBelow) {
    m_B->SetPointNum(5);
    auto extra = std::make_shared<RedPointNode>();
    m_B->AddNode(extra);  // B is now inner, but keeps 5 until something below it changes
    EXPECT_EQ(m_B->PointNum(), 5);
    // The sum is built from the children alone: B becomes 2, not 7, because the 5 it held as a
    // leaf is dropped at this first change below it. The root follows in the same step.
    extra->SetPointNum(2);
    EXPECT_EQ(m_B->PointNum(), 2);
    EXPECT_EQ(m_Root->PointNum(), 2);
}

class CountingModule : public Tobrik::RedPointMudule {
public:
    int refreshed = 0;
    void Refesh() override { ++refreshed; }
};

TEST(RedPointSystemTest, ModulesByKeyAreRefreshedInOrderAndAKeyIsNotTakenTwice) {
    testing_support::LogCapture log;
    // The system is shared by the whole process, so the test starts from a new instance, in which
    // the key "mail" is still free.
    Tobrik::RedPointSystem* system = Tobrik::RedPointSystem::ResetInstance();
    auto first = std::make_shared<CountingModule>(), second = std::make_shared<CountingModule>();
    EXPECT_TRUE(system->AddModule("mail", first));
    // A new module's root has no children yet and so counts as a leaf, which is why its number can
    // be set directly. The 3 then shows that adding the module again replaces the tree.
    first->RootNode()->SetPointNum(3);
    EXPECT_TRUE(system->AddModule("mail", first));  // the same module again: a new empty tree
    EXPECT_EQ(first->RootNode()->PointNum(), 0);
    // A different module under a taken key is refused and logged, and the first one stays in
    // place. That is also why second is not refreshed below.
    EXPECT_FALSE(system->AddModule("mail", second));
    EXPECT_EQ(log.count("already has a module"), 1);
    EXPECT_EQ(system->GetModuleByKey("mail"), first.get());
    EXPECT_EQ(system->GetModuleByKey("none"), nullptr);
    system->Refesh();
    EXPECT_EQ(first->refreshed, 1);
    EXPECT_EQ(second->refreshed, 0);

    // The demo tree registers itself under "Demo" in the current instance, so it has to be built
    // after the reset above.
    const auto nodes = Tobrik::Demo::BuildDemoTree();
    ASSERT_EQ(nodes.size(), 6u);
    nodes[2]->SetPointNum(1);  // 1_1
    nodes[5]->SetPointNum(2);  // 3
    // Node 1 sums just the 1 from node 2, while the root at index 0 adds the 2 from node 5 and
    // reaches 3.
    EXPECT_EQ(nodes[1]->PointNum(), 1);
    EXPECT_EQ(nodes[0]->PointNum(), 3);
    EXPECT_EQ(system->GetModuleByKey("Demo")->RootNode(), nodes[0]);
}

}  // namespace
