#pragma once
// The Violin Clown's speech panel. While it speaks the room's and the hero's clocks stand
// still and its lines are typed one after another; at the end of the arrival the fight
// begins with only the hand on screen, at the end of the farewell the clown lies fallen.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace ladderfall {

class TYXC_Dotake : public engine::Component {
public:
    inline static TYXC_Dotake* Instance = nullptr;

    engine::Ref<engine::Text> TYXC_Take_Text;    ///< the line being typed
    engine::Ref<engine::SpriteRenderer> sprite;  ///< the clown's body in the room
    engine::SpriteRef die;                       ///< its fallen picture
    engine::Ref<engine::SceneObject> touxiang;   ///< its portrait on the panel

    /// One typed line: its text, the seconds it takes, and how long it then stays.
    struct Line {
        const char* text;
        float seconds;
        float hold = 0;
        bool showPortrait = false;  ///< the portrait comes back as this line starts
    };
    static const std::vector<Line>& arrivalLines();
    static const std::vector<Line>& farewellLines();

    void onCreate() override;
    void onDestroy() override;

    /// The arrival speech.
    void Show();
    /// The farewell, at the clown's death.
    void Show_Die();
    /// Closes the panel; time runs again once it has.
    void Hide();

    /// A speech is open or closing.
    bool speaking() const { return speaking_; }

private:
    void open(const std::vector<Line>& lines, std::function<void()> done);
    void typeLine(std::size_t index);
    void freeze(bool on);
    const std::vector<Line>* lines_ = nullptr;
    std::function<void()> done_;
    bool speaking_ = false;
};

}  // namespace ladderfall
