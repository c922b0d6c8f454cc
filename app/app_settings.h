#pragma once
// Every setting the application knows, with its compiled-in default.

namespace engine {
class Settings;
}

namespace app {

void defineAppSettings(engine::Settings& settings);

}  // namespace app
