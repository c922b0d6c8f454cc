#pragma once
// The hub's one dialogue panel: a portrait, a name and a message line typed out character
// by character, with a choice group per speaker (0 the king, 1 the castle knight, 2 the
// priest, 3 the kitten). The king tells a saying or offers a story; the knight leads to the
// collection and the card packs; the priest to redemption and confession.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Take : public engine::Component {
public:
    inline static Take* Instance = nullptr;
    inline static bool closeing = false;  ///< the panel is shrinking after a close

    std::vector<std::vector<std::string>> samll_Story_List;  ///< the king's thirty sayings
    std::vector<std::vector<std::string>> Big_Story_List;    ///< the nine stories he tells

    engine::Ref<engine::Image> image_;  ///< the portrait
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Text> Mess;                              ///< the message line
    std::array<engine::Ref<engine::SceneObject>, 4> shoeTake_s;  ///< the choice groups
    engine::Ref<engine::SceneObject> Close_button;               ///< the close control, shown after a talk
    engine::Ref<engine::SceneObject> Close_Imaghe;               ///< the close-everything button's picture
    engine::Ref<engine::Button> ALL_Close;                       ///< closes everything
    engine::Ref<engine::Button> ltch;                            ///< the priest's confession
    engine::Ref<engine::Button> Buy_card;                        ///< the knight's card-pack shop
    engine::Ref<engine::SceneObject> Buy_cards_Panel;
    engine::Ref<engine::SceneObject> Total_Panel;  ///< the records panel
    engine::Ref<engine::Button> Button1, Button2;  ///< hidden while a story is told

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    /// Portrait and name, and which buttons and groups the speaker has.
    void Set_Take(engine::SpriteRef image, const std::string& Names);
    /// The king's talk: a saying, or (four times in ten) the offer of a story.
    void Take_sm();
    /// Tells one of the nine stories.
    void Take_Big_Take();
    /// Types the lines one after another; the close control shows after the last.
    engine::Sequence Take_Smting(std::vector<std::string> takes, bool is_Big);
    /// Shows choice group `index` and its prompt.
    void Show_Take_Y_ir_N(int index);
    /// Shrinks the panel away in 1 s; no king, knight or priest talk opens meanwhile.
    void Close_This();
    /// Something the speaker brings once the talk is over (the knight's daily reward): it
    /// comes when the panel has shrunk away, whichever way it was closed. A new talk
    /// (Set_Take) drops what the last one left waiting.
    void afterTalk(std::function<void()> then);
    /// The panel has shrunk away: what the talk left waiting comes now.
    void talkEnded();

private:
    void show(const engine::Ref<engine::SceneObject>& o, bool shown);
    void showButton(const engine::Ref<engine::Button>& b, bool shown);
    void clearLine();
    void closeEverything();
    void confess();
    void openShop();

    std::vector<std::function<void()>> afterTalk_;
};

}  // namespace ladderfall
