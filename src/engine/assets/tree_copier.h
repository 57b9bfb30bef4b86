#pragma once

#include <memory>

namespace engine {

class Node;

/// A copy of a tree with every described field. It is in no scene yet, and no hook has run.
std::unique_ptr<Node> CopyTree(const Node& source);

}  // namespace engine
