/*
 * Moves flow graphs between named nodes and checks that each move runs the node's callback and
 * updates the current node. Moves go either through the graph itself or through a static call that
 * finds the graph by name. The failure test collects log lines through a sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "base/Log.h"
#include "ui/FlowGraph.h"

using namespace ui;
using ui_test::UiTestScene;

TEST(FlowGraph, MovedToANodeByNameRunsThatNodeAndStaysThere) {
    UiTestScene s;
    auto& graph = s.canvas->CreateChild("HomeGraph").AddComponent<FlowGraph>("HomeGraph");
    std::vector<std::string> entered;
    graph.AddNode("Start", [&] { entered.push_back("Start"); });
    graph.AddNode("ShipViewOpen", [&] { entered.push_back("Ship"); });
    // Adding nodes enters none of them, not even the first, so there is no current node yet.
    EXPECT_EQ(graph.CurrentNode(), "");

    // The static form looks up the graph by name; the member form below needs just the node.
    EXPECT_TRUE(FlowGraph::GoToNode("HomeGraph", "ShipViewOpen"));
    EXPECT_TRUE(graph.GoToNode("ShipViewOpen")) << "entering the current node again runs it again";
    EXPECT_EQ(entered, (std::vector<std::string>{"Ship", "Ship"}));
    EXPECT_EQ(graph.CurrentNode(), "ShipViewOpen");
    EXPECT_EQ(graph.DebugState(), "graph=\"HomeGraph\" node=\"ShipViewOpen\"");
}

TEST(FlowGraph, AMissingNodeOrGraphIsAnErrorLineAndChangesNothing) {
    UiTestScene s;
    auto& object = s.canvas->CreateChild("Graph");
    auto& graph = object.AddComponent<FlowGraph>("HomeGraph");
    int entered = 0;
    graph.AddNode("Start", [&] { ++entered; });
    graph.GoToNode("Start");
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be removed before the test returns. The
    // checks up to that point are EXPECTs, which do not return early.
    const int sink =
        base::Log::AddSink([&](base::LogType, const std::string& text) { lines.emplace_back(text); });

    EXPECT_FALSE(FlowGraph::GoToNode("HomeGraph", "Nowhere"));
    EXPECT_FALSE(FlowGraph::GoToNode("OtherGraph", "Start"));
    EXPECT_EQ(graph.CurrentNode(), "Start");
    EXPECT_EQ(entered, 1);

    // A destroyed graph is no longer found.
    s.E().Destroy(object);
    // The destruction takes effect with the frame, so the lookup is made after it.
    s.t.Step();
    EXPECT_EQ(FlowGraph::Find("HomeGraph"), nullptr);
    EXPECT_FALSE(FlowGraph::GoToNode("HomeGraph", "Start"));
    base::Log::RemoveSink(sink);
    // One line for each failed move: the unknown node, the unknown graph and the destroyed graph.
    // The failed Find adds none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"Nowhere\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"OtherGraph\""), std::string::npos);
}
