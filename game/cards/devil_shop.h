#pragma once
// The devil shop behind the cellar's start panel: the devil points earned down there, and the
// items that unlock each devil card once they reach its threshold.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Devil_Shop : public engine::Component {
public:
    inline static Devil_Shop* Instace = nullptr;

    engine::Ref<engine::Text> Devil_Num;
    int Dev_Num = 0;
    engine::Ref<engine::Button> Close;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    /// Shows the stored devil points and keeps them.
    void Load_De_Nm();
};

}  // namespace ladderfall
