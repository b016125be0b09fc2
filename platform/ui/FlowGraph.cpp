/*
 * Moves a graph to one of its nodes by name and runs that node's callback. A graph enters the
 * per-engine registry in Awake, so the static functions find it only after that. The static
 * GoToNode looks the graph up with Find and leaves the move to the member of the same name.
 */
#include "ui/FlowGraph.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Engine.h"
#include "ui/DebugQuote.h"

namespace ui {

FlowGraph::FlowGraph(engine::SceneObject& owner, std::string graphName)
    : Component(owner), _graphName(std::move(graphName)) {}

void FlowGraph::Awake() {
    auto& graphs = engine::Engine::Current().Static<Registry>().graphs;
    // Dead references are dropped only here, so Find still has to skip empty ones.
    std::erase_if(graphs, [](const engine::Ref<FlowGraph>& g) { return !g; });
    graphs.emplace_back(this);
}

void FlowGraph::AddNode(const std::string& node, Enter enter) {
    _nodes[node] = std::move(enter);
}

bool FlowGraph::GoToNode(const std::string& node) {
    const auto found = _nodes.find(node);
    if (found == _nodes.end()) {
        base::Log::Error("The flow graph \"" + _graphName + "\" has no node \"" + node + "\"");
        return false;
    }
    // Set before the callback runs, so a callback that moves the graph on leaves the later node
    // current.
    _current = node;
    // A copy: entering may replace the node.
    const Enter enter = found->second;
    if (enter) enter();
    return true;
}

FlowGraph* FlowGraph::Find(const std::string& graphName) {
    for (const auto& g : engine::Engine::Current().Static<Registry>().graphs)
        if (auto* graph = g.Get(); graph && graph->_graphName == graphName) return graph;
    return nullptr;
}

bool FlowGraph::GoToNode(const std::string& graphName, const std::string& node) {
    auto* graph = Find(graphName);
    if (!graph) {
        base::Log::Error("No flow graph \"" + graphName + "\" to move to \"" + node + "\"");
        return false;
    }
    return graph->GoToNode(node);
}

std::string FlowGraph::DebugState() const {
    return "graph=" + DebugQuote(_graphName) + " node=" + DebugQuote(_current);
}

}  // namespace ui
