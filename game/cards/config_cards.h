#pragma once
// The deck settings panel of the start panel: how many cards the collection holds, how
// many of them can drop, the seals used of those allowed, and a button into the sealing grid.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Paizu_Ctrl;

class Config_Cards : public engine::Component {
public:
    engine::Ref<engine::Text> Zong_Su, UnLocking, CanLoking, zongshu;
    engine::Ref<engine::Button> Set_Btn, Close_Btn;
    engine::Ref<Paizu_Ctrl> paizuctrl;

    void onStart() override;
    /// Keeps the figures current while the panel is up: seals change in the grid above it.
    void update() override;

    void Set_Text(int All_Num, int Locking, int canlock);

private:
    void refresh();
    bool bound_ = false;
};

}  // namespace ladderfall
