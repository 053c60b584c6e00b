/*
 * Keeps the registered nodes twice: in a list in the order they were added, and in a map for
 * lookup by id. AddNode and RemoveNode change both together, and both share ownership of the
 * nodes.
 */
#include "app/features/app_nodes.h"

#include <unordered_map>
#include <vector>

#include "app/features/app_node.h"
#include "engine/core/fault.h"
#include "engine/core/process_wide.h"

namespace mv8k::app::AppNodes {

namespace {
struct Nodes : engine::ProcessWide<Nodes> {
    std::vector<std::shared_ptr<AppNode>> list;
    std::unordered_map<int32_t, std::shared_ptr<AppNode>> byId;
};
Nodes& NodesState() {
    return Nodes::Instance();
}
}  // namespace

void AddNode(std::shared_ptr<AppNode> node) {
    engine::Check(node != nullptr, "AddNode needs a node");
    Nodes& nodes = NodesState();
    // For a duplicate id emplace keeps the existing entry, and the check comes before the list is
    // touched, so the fault leaves both containers as they were.
    const bool added = nodes.byId.emplace(node->id(), node).second;
    engine::Check(added, "An item with the same key has already been added. Key: {}", node->id());
    nodes.list.push_back(std::move(node));
}

void RemoveNode(const AppNode& node) {
    Nodes& nodes = NodesState();
    // The pointer is compared too: a different node that merely has the same id must not evict the
    // registered one.
    if (auto it = nodes.byId.find(node.id()); it != nodes.byId.end() && it->second.get() == &node) nodes.byId.erase(it);
    std::erase_if(nodes.list, [&](const auto& entry) { return entry.get() == &node; });
}

std::shared_ptr<AppNode> GetNode(int32_t id) {
    auto& byId = NodesState().byId;
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

std::shared_ptr<AppNode> main() {
    return GetNode(AppNode::MAIN_NODE_ID);
}

// A view of the live list: adding or removing a node invalidates it.
std::span<const std::shared_ptr<AppNode>> nodes() {
    return NodesState().list;
}

void Reset() {
    Nodes::Reset();
}

}  // namespace mv8k::app::AppNodes
