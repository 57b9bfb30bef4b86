/*
 * Creates and reports the nodes behind SingletonMono, and keeps the one host node that
 * SingletonMonoObject shares among its components. Instance calls the first two helpers only when
 * no instance is cached.
 */
#include "foundation/singletons/singleton_mono.h"

#include <stdexcept>

#include "engine/support/log.h"

namespace game {

engine::Node& detail::NewSingletonNode(const std::type_info& type) {
    const std::string typeName = engine::TypeName(type);
    // Checked before the node is made, so a refused request leaves nothing behind.
    if (engine::WorldIsEnding()) {
        throw std::logic_error(typeName + " was asked for while the world is ending");
    }
    engine::Node& node = engine::NewNode("(singleton) " + typeName);
    engine::KeepAcrossScenes(node);
    engine::LogInfo(
        "[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive "
        "scene loads.",
        typeName, node.name);
    return node;
}

void detail::LogSingletonFound(const engine::Node& first, std::size_t count) {
    // This only reports; Instance goes on with the first one found.
    if (count > 1) {
        engine::LogInfo(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
    } else {
        engine::LogInfo("[Singleton] Using instance already created: {}", first.name);
    }
}

engine::Node& SingletonMonoObject::Object() {
    struct Host {
        engine::Ref<engine::Node> node;
    };
    engine::Ref<engine::Node>& host = engine::Local<Host>().node;
    // The reference is null on first use and again if the host was destroyed, so either case makes
    // a new one.
    if (!host) {
        host = &engine::NewNode("SingletonMonoObject");
        engine::KeepAcrossScenes(*host);
    }
    return *host;
}

}  // namespace game
