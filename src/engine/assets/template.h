#pragma once

#include <string_view>

// A template or scene file describes one node. Every key is optional:
//
//     use: Prefabs/Obstacle/Crate     # start from another file; what follows overrides it
//     name: Barrel                    # a file's root is named after the file unless it says so
//     tag: Tree
//     layer: Obstacle
//     active: false
//     position: [0, 1, 2]
//     rotation: [0, 90, 0]            # Euler angles
//     scale: 2                        # or [x, y, z]
//     defaults: {wood: "#a0662f"}     # any value written `$wood`, here or below, reads this ...
//     params: {wood: "#553311"}       # ... unless `params` here or on an ancestor gives it.
//     components:                     #     Both may also be the path of a file of such values.
//       ObstacleBase: {harm: 60}      # fields merge with inherited ones; a list is replaced whole
//       Spinner/fast: {speed: 9}      # a label tells two components of one class apart
//       Blinker: remove
//     children:
//       - {use: Models/Barrel, name: sprite}   # new, or replaces the inherited child of that name
//       - {name: lid, scale: 2}                # without `use` it amends that inherited child
//       - {at: sprite/band, active: false}     # amends a descendant, which must exist
//       - {at: shadow, remove: true}
//
// A field that refers to a node or component names the node: "." is the component's own, ".." its
// parent, and any other name or path ("hat", "head/hat") is the nearest match, looked for below
// the component's node, then below its parent, and so on. `{template: Prefabs/X}` refers to the
// root of another template. A scene's roots are the children of its file's node.

namespace engine {

class Node;

/// A tree outside the scenes, whose hooks never run. It is there to be read and instantiated.
using Template = Node;

/// Builds a template once per world. A fault gives none, and an alert with the file and the line.
Template* LoadTemplate(std::string_view path);

}  // namespace engine
