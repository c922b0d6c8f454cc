#pragma once
// The run's devil indicator: once a devil curse is used it shows "Devil - " and the
// number of curses used before this one.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ladderfall {

class Buff_UI_Ctrl : public engine::Component {
public:
    inline static Buff_UI_Ctrl* Instace = nullptr;
    engine::Ref<engine::SceneObject> Deviling;  ///< the indicator; its first child holds the text

    void onCreate() override;
    void onDestroy() override;

    /// Shows the indicator with "Devil - " and the run's curse count.
    void Open_Devil();
};

}  // namespace ladderfall
