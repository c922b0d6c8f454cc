/*
 * Lays out the naming panel and turns what the player typed into the stored name. onStart prepares
 * the button, its label and the text field; confirming runs EnterGame, which cleans the text with
 * nameFrom, hands the name to Save and Scane_Mess, and loads the tutorial.
 */
#include "game/persistence/new_save.h"

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "game/persistence/save.h"
#include "game/run/scane_mess.h"
#include "game/scenes/scene_indices.h"

namespace ladderfall {

namespace {
// The confirm button's face and its label's margins inside it.
constexpr engine::Vec2 kButtonSize{560, 126};
constexpr engine::Vec2 kButtonAt{0, -357};
constexpr float kInsetLeft = 12, kInsetBottom = 4, kInsetRight = 12, kInsetTop = 4;

constexpr std::string_view kWideSpace = "\u3000";

// Compares plain characters because std::isspace is undefined for negative values, which the bytes
// of Chinese text can have where char is signed.
bool asciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

// The view shrinks from both ends and is copied once, at the end. Each pass cuts one space of
// either sort, so mixed runs go as well, while spaces inside the name stay: two blanks, "阿 明" and
// a wide space give "阿 明".
std::string New_Save::nameFrom(std::string_view typed) {
    auto cutFront = [&typed] {
        if (!typed.empty() && asciiSpace(typed.front())) {
            typed.remove_prefix(1);
            return true;
        }
        if (typed.starts_with(kWideSpace)) {
            // The wide space takes several bytes in UTF-8, so it has to be removed whole; cutting
            // a single byte would leave broken text.
            typed.remove_prefix(kWideSpace.size());
            return true;
        }
        return false;
    };
    auto cutBack = [&typed] {
        if (!typed.empty() && asciiSpace(typed.back())) {
            typed.remove_suffix(1);
            return true;
        }
        if (typed.ends_with(kWideSpace)) {
            typed.remove_suffix(kWideSpace.size());
            return true;
        }
        return false;
    };
    while (cutFront()) {
    }
    while (cutBack()) {
    }
    return typed.empty() ? std::string(kDefaultName) : std::string(typed);
}

void New_Save::onStart() {
    // Stops tweens on the prompt before its text is set below, so that none of them goes on
    // changing it.
    if (take) engine::killTweens(take->object());
    if (Wuwang) Wuwang->setActive(false);
    if (queding) {
        engine::SceneObject& button = queding->object();
        button.transform().setLocalScale({1, 1, 1});
        button.transform().setLocalPosition({kButtonAt.x, kButtonAt.y, 0});
        engine::RectTransform::of(button).size = kButtonSize;
        if (qudingText) {
            engine::SceneObject& label = qudingText->object();
            label.setParent(&button, false);
            label.transform().setLocalScale({1, 1, 1});
            label.transform().setLocalEulerAngles({0, 0, 0});
            // Half the difference between opposite margins shifts the label off centre; with equal
            // margins that is 0, 0. The size below is what the margins leave: 560 - 12 - 12 = 536
            // wide and 126 - 4 - 4 = 118 high.
            label.transform().setLocalPosition({(kInsetLeft - kInsetRight) / 2, (kInsetBottom - kInsetTop) / 2, 0});
            engine::RectTransform::of(label).size = {kButtonSize.x - kInsetLeft - kInsetRight,
                                                     kButtonSize.y - kInsetBottom - kInsetTop};
            label.setAsLastSibling();
            // Keeps the label, which lies over the button, from catching the presses meant for it.
            qudingText->raycastTarget = false;
            qudingText->alignment = engine::TextAlignment::MiddleCenter;
            qudingText->fontSize = 52;
            qudingText->bestFit = true;
            qudingText->minSize = 30;
            qudingText->maxSize = 52;
        }
        queding->onClick.addListener([this] { EnterGame(); });
        engine::addKeyShortcut(*queding, {engine::Key::Enter});
    }
    if (take) take->text = "为自己起个名字吧。";
    if (qudingText) qudingText->text = "进入游戏";
    if (put_Text) {
        put_Text->characterLimit = kNameLimit;
        // On the desktop the keyboard types straight away; a phone's tap opens its keyboard.
        put_Text->activate();
    }
}

void New_Save::EnterGame() {
    // nameFrom returns a string of its own, so the name does not depend on the text field once the
    // scene changes. A missing field counts as nothing typed and gives the default name.
    const std::string name = nameFrom(put_Text ? std::string_view(put_Text->text()) : std::string_view());
    if (Save::Instance) Save::Instance->Save_Data_Name(name);
    if (Scane_Mess::Instate) Scane_Mess::Instate->Name = name;
    engine().loadScene(kTutorialScene);
}

}  // namespace ladderfall
