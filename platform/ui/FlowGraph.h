#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace ui {

// A UI flow graph: named nodes, each with what entering it does (showing and hiding views,
// mostly). The graph is moved to a node by name, from code or from a button; it stays on the
// node it entered last. Graphs are found by name among the live ones of the current engine.
class FlowGraph : public engine::Component {
public:
    using Enter = std::function<void()>;

    FlowGraph(engine::SceneObject& owner, std::string graphName);

    const std::string& GraphName() const { return _graphName; }
    // Adds a node, or replaces what entering it does.
    void AddNode(const std::string& node, Enter enter);
    bool HasNode(const std::string& node) const { return _nodes.contains(node); }
    // Enters `node` (also when it is the current one). A name the graph lacks is an error line
    // naming both; the graph stays where it was. Returns whether the node was entered.
    bool GoToNode(const std::string& node);
    // The node entered last; empty before any.
    const std::string& CurrentNode() const { return _current; }

    // The first live graph of that name, or nullptr.
    static FlowGraph* Find(const std::string& graphName);
    // Moves the graph of that name to `node`; an error line when no such graph lives.
    static bool GoToNode(const std::string& graphName, const std::string& node);

    void Awake() override;
    std::string DebugState() const override;

private:
    struct Registry {
        std::vector<engine::Ref<FlowGraph>> graphs;
    };

    std::string _graphName;
    std::map<std::string, Enter> _nodes;
    std::string _current;
};

}  // namespace ui
