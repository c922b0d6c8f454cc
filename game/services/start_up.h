#pragma once
// What the application does once, before its first scene: the online services prepare
// themselves (the backend's configuration, the store login's start, which runs on while the
// first frames are drawn), and the start-up object carries Main, AD and the other service
// components across every scene.

namespace engine {
class Engine;
}

namespace ladderfall {

inline constexpr const char* kStartUpObject = "Main";

/// The two load-time steps: QuorvelBackend::Initialize and QuorvelTap::WarmUp.
void prepareOnlineServices(engine::Engine& engine);
/// Makes the start-up object, kept across scene loads.
void addStartUpObject(engine::Engine& engine);

}  // namespace ladderfall
