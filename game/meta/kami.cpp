#include "game/meta/kami.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/rect_transform.h"
#include "game/hub/view_manger.h"
#include "game/meta/ad_get_gold.h"
#include "game/meta/gold_plus_follow.h"

namespace ladderfall {

namespace {
using namespace engine;

// The panel's own words are written in the ink of its buttons' labels.
constexpr Color kInk{48 / 255.0f, 44 / 255.0f, 53 / 255.0f, 1};

void formatText(Text& t, int fontSize) {
    t.fontSize = fontSize;
    t.bestFit = false;
    t.alignment = TextAlignment::MiddleCenter;
    t.color = kInk;
    t.raycastTarget = false;
}

Image* faceOf(const Ref<Button>& button) { return button ? button->object().get<Image>() : nullptr; }

/// A button on `o` that looks and answers like `like` (its face, tints and press effect).
Button& buttonStyledLike(SceneObject& o, const Ref<Button>& like) {
    auto& face = o.add<Image>();
    if (Image* style = faceOf(like)) {
        face.sprite = style->sprite;
        face.color = style->color;
    }
    auto& button = o.add<Button>();
    button.targetGraphic = &face;
    if (like) {
        button.colors = like->colors;
        button.clickEffect = like->clickEffect;
    }
    return button;
}
}  // namespace

void Kami::onStart() {
    if (tipText) {
        tipText->transform().setLocalPosition({0, -210, 0});
        RectTransform::of(tipText->object()).size = {1900, 100};
        formatText(*tipText, 55);
        // Opened for short gold before its first frame, the panel keeps saying so.
        if (tipText->text != kShortText) tipText->text.clear();
    }
    makeAdButton();
    if (colseButton) {
        colseButton->onClick.addListener([this] { close(); });
        addKeyShortcut(*colseButton, {Key::Backspace});
    }
}

void Kami::makeAdButton() {
    if (adButton) return;
    SceneObject& o = engine().create("看广告", &object());
    o.transform().setLocalPosition({0, 70, 0});
    o.transform().setLocalScale({1, 1, 1});
    RectTransform::of(o).size = {985, 145};
    Button& button = buttonStyledLike(o, colseButton);
    SceneObject& label = engine().create("Text", &o);
    // Stretched over the button, 12 units in from either side.
    RectTransform::of(label).size = {985 - 24, 145};
    auto& words = label.add<Text>();
    words.text = "看广告";
    formatText(words, 70);
    addKeyShortcut(button, {Key::Enter});
    adButton = &button;

    auto& ad = o.add<AD_Get_Gold>();
    ad.Yes_Button = &button;
    ad.Test_Mess = tipText;
}

void Kami::close() {
    killTweens(object(), TweenKind::Scale);
    tweenScale(object(), 0, 0.3f).setUnscaled().onComplete([this] { object().setActive(false); });
}

void Kami::ShowInsufficientGold() {
    View_manger* view = View_manger::Instace;
    if (!view || !view->isMainCtiy || !view->kamiPanel) return;
    if (Kami* kami = view->kamiPanel->get<Kami>()) kami->OpenSupport(true);
}

void Kami::OpenSupport(bool insufficient) {
    object().setActive(true);
    object().setAsLastSibling();
    if (tipText) tipText->text = insufficient ? kShortText : "";
    killTweens(object(), TweenKind::Scale);
    tweenScale(object(), kOpenScale, 0.25f).setUnscaled();
}

float Kami::plusX(const Text& gold) {
    const RectTransform* rect = gold.object().get<RectTransform>();
    const float left = rect ? -rect->size.x * rect->pivot.x : 0;
    // The font draws a digit some 0.55 em wide where the estimate allows half an em: a tenth
    // more keeps the "+" off the last digit of a long number.
    const float width = 1.1f * Text::estimateSize(gold.text, gold.fontSize, gold.lineSpacing, gold.richText).x;
    return left + width + 0.18f * static_cast<float>(gold.fontSize);
}

void Kami::InstallGoldButton(const Ref<Text>& gold) {
    if (plusRect || !gold) return;
    goldText = gold;
    const float font = static_cast<float>(gold->fontSize);

    SceneObject& plus = engine().create("金币支持", &gold->object());
    RectTransform& rect = RectTransform::of(plus);
    rect.pivot = {0, 0.5f};
    rect.size = {1.45f * font, 1.45f * font};
    Button& button = buttonStyledLike(plus, colseButton);
    button.onClick.addListener([this] { OpenSupport(false); });

    SceneObject& sign = engine().create("加号", &plus);
    // The label is centred on the "+", which stands from its left edge.
    sign.transform().setLocalPosition({0.5f * rect.size.x, 0, 0});
    RectTransform::of(sign).size = rect.size;
    auto& words = sign.add<Text>();
    words.text = "<b>+</b>";
    words.fontSize = static_cast<int>(std::nearbyint(1.18f * font));  // halves go to even
    words.alignment = TextAlignment::MiddleCenter;
    words.color = kInk;
    words.raycastTarget = false;

    auto& follow = plus.add<GoldPlusFollow>();
    follow.gold = gold;
    follow.panel = this;
    follow.place();
    plusRect = &plus;

    // The whole gold display opens the panel too: the number and its coin catch the tap.
    if (SceneObject* display = gold->object().parent()) {
        Button* whole = display->get<Button>();
        if (!whole) whole = &display->add<Button>();
        whole->onClick.addListener([this] { OpenSupport(false); });
        gold->raycastTarget = true;
        for (SceneObject* sibling : display->children())
            if (Image* image = sibling->get<Image>(); image && sibling != &plus) image->raycastTarget = true;
    }
}

}  // namespace ladderfall
