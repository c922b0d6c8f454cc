#pragma once
// The sprite-effect material: named float parameters read by the presentation layer's
// sprite shader, and the outline colour. Renderers share a material until one asks for
// its own copy.

#include <map>
#include <memory>
#include <string>

#include "engine/core/math_types.h"

namespace engine {

/// The parameter names the sprite shader knows.
namespace material_param {
inline constexpr const char* kFlashAmount = "_FlashAmount";       ///< 0–1 towards white
inline constexpr const char* kFadeAmount = "_FadeAmount";         ///< 0–1 dissolve to transparent
inline constexpr const char* kShineLocation = "_ShineLocation";   ///< 0–1 position of the highlight band
inline constexpr const char* kOutlineAlpha = "_OutlineAlpha";     ///< 0–1 outline opacity
inline constexpr const char* kGlitchAmount = "_GlitchAmount";     ///< 0–1 horizontal slice offsets
inline constexpr const char* kTextureOffsetY = "_TextureOffsetY"; ///< vertical texture offset
}  // namespace material_param

class Material {
public:
    float get(const std::string& name, float fallback = 0) const {
        const auto it = floats_.find(name);
        return it == floats_.end() ? fallback : it->second;
    }
    void set(const std::string& name, float value) { floats_[name] = value; }
    bool has(const std::string& name) const { return floats_.count(name) != 0; }
    const std::map<std::string, float>& floats() const { return floats_; }

    Color outlineColor{1, 1, 1, 1};

private:
    std::map<std::string, float> floats_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine
