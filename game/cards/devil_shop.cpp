/*
 * Reads the devil points from the save into Dev_Num and its text, counting 0 when there is no
 * save, and shrinks the panel away on closing.
 */
#include "game/cards/devil_shop.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "game/persistence/save.h"
#include "game/persistence/value_text.h"

namespace ladderfall {

void Devil_Shop::onCreate() { Instace = this; }

void Devil_Shop::onDestroy() {
    if (Instace == this) Instace = nullptr;
}

void Devil_Shop::onStart() {
    Load_De_Nm();
    if (Close) {
        Close->onClick.addListener([this] {
            // Hiding waits for the shrink to finish so that it can be seen, and the reference
            // covers a panel destroyed in the meantime.
            engine::tweenScale(object(), 0, 0.3f).onComplete([panel = engine::Ref<engine::SceneObject>(&object())] {
                if (panel) panel->setActive(false);
            });
        });
        engine::addKeyShortcut(*Close, {engine::Key::Backspace});
    }
}

void Devil_Shop::Load_De_Nm() {
    Dev_Num = Save::Instance ? parseIntegerText(Save::Instance->load_Data_Devil()) : 0;
    if (Devil_Num) Devil_Num->text = integerText(Dev_Num);
}

}  // namespace ladderfall
