#pragma once
// The start-up component: starts the game platform's anti-addiction module on its first
// frame, reacts to the module's status reports, quits at once on the back key (Escape),
// and releases the module when it goes.
//
// Status reports may come on the SDK's own thread: each is posted to the main thread and
// handled there, while this component still exists.

#include <string>

#include "engine/core/component.h"

namespace engine {
class PlatformSdk;
}

namespace ladderfall {

class Main : public engine::Component {
public:
    /// Kept from the platform's sample; nothing reads it.
    bool isHomeOrMenu = false;

    void onStart() override;
    void update() override;
    void onDestroy() override;

    /// One status report, on the main thread.
    void OnStatus(int code, const std::string& msg);

private:
    /// Finishes the activity, closes the launch activity and ends the application.
    void Quit();

    engine::PlatformSdk* sdk = nullptr;
};

}  // namespace ladderfall
