#pragma once
// One speaker's choice group in the dialogue: a prompt with Yes and No. The group's object
// name says whose it is ("骑士卡组" the knight, "牧师神父卡组" the priest, "小喵喵" the
// kitten; anything else is the king's).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Take_Story : public engine::Component {
public:
    engine::Ref<engine::Text> tile_Text;       ///< the prompt
    engine::Ref<engine::Text> Yes, No;         ///< the buttons' texts
    engine::Ref<engine::Graphic> xian, xian2;  ///< decorative lines
    engine::Ref<engine::Button> Yes_button, No_button;
    int qishitype = 0;                                    ///< the type of the last prompt
    bool isMiaotake = false;                              ///< a meow is being typed
    engine::Ref<engine::SceneObject> paiz_Ctrl;           ///< the collection, opened to look at
    engine::Ref<engine::SceneObject> jinxingJiuShuPanel;  ///< the health upgrade

    void onStart() override;
    void onDisable() override;

    /// Writes the prompt of a type (0 the king, 1 the knight, 2 the priest, 7 the kitten).
    void DoTake(int type);
    /// The priest's Yes reads "进行救赎" again.
    void chongzhiMushi();

    void yesPressed();
    void noPressed();

private:
    /// After the kitten's answering meow, its talk gives way to its panel.
    engine::Sequence openCatPanelAfterMeow();

    bool bound_ = false;
    bool catPanelComing_ = false;
};

}  // namespace ladderfall
