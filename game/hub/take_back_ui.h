#pragma once
// The fold button of the hub's corner buttons: folding slides them into the marker and
// hides them, unfolding brings them back to their places. The choice is kept in the
// preferences ("shouhui": 1 folded).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

namespace ladderfall {

class TakeBackUI : public engine::Component {
public:
    inline static const char* const kFoldedKey = "shouhui";

    std::vector<engine::Ref<engine::SceneObject>> uis;  ///< the buttons it folds
    engine::Ref<engine::SceneObject> posUI;             ///< the fold target and its marker
    engine::SpriteRef dakai;                            ///< the icon while folded (press to open)
    engine::SpriteRef shouhui;                          ///< the icon while unfolded (press to fold)

    void onStart() override;

    /// Unfolds when folded, folds otherwise.
    void TakeBackUICz();
    void TakeBackUI_();
    void TakeShowUI();
    bool folded() const;

private:
    void setIcon(const engine::SpriteRef& icon);
};

}  // namespace ladderfall
