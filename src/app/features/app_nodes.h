#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace mv8k::app {

class AppNode;

// Nodes by id. The package loading does not fill it.
namespace AppNodes {

// A second node with the same id is a fault.
void AddNode(std::shared_ptr<AppNode> node);
void RemoveNode(const AppNode& node);
std::shared_ptr<AppNode> GetNode(int32_t id);
// The node with the main id, or null.
std::shared_ptr<AppNode> main();
std::span<const std::shared_ptr<AppNode>> nodes();
void Reset();

}  // namespace AppNodes

}  // namespace mv8k::app
