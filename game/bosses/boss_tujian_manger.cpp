/*
 * Shows the boss pages and turns them in a ring that also holds one locked page. onStart reads the
 * saved wins into jiesuoNum, the number of boss pages in the ring, and wires the three buttons and
 * their keys. A press plays ZhuCardAnim, then moves index and has updateView fill in the portrait
 * and texts. Opening and closing the panel hide and restore the hub's controls as a pair.
 */
#include "game/bosses/boss_tujian_manger.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/hub/view_manger.h"
#include "game/persistence/save.h"

namespace ladderfall {

namespace {
constexpr float kTurnSeconds = 0.2f;
constexpr float kTiltDegrees = 11.263f;
}  // namespace

// The text is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::string& BossTujianManger::knightLore() {
    static const std::string text =
        "可他再次回到这里时，仍然对自我产生了怀疑。城堡曾许诺给他荣耀与归宿，他便一层又一层地向上攀登，"
        "斩倒每一个挡路的敌人，把所有的疑问都埋进铠甲深处。直到他站在第三十层的大厅里，才终于看清那个目标"
        "从来不属于他：城堡需要的只是一个永远不会停下的守卫。荣耀是谎言，归宿是牢笼，而门是他亲手锁上的。"
        "于是他放下了誓言，却没有放下剑，只在这里等待下一个攀登者，替他问出那个问题。";
    return text;
}

const std::string& BossTujianManger::clownLore() {
    static const std::string text =
        "无法包容的真的是自己吗？他在第四十层拉了很久的小提琴，琴声欢快，台下却从来没有一个观众。城堡记得"
        "每一位骑士的名字，却从不记得一个小丑的脸。他试着把笑容画得更大，把琴弦拉得更响，仿佛只要足够热闹，"
        "就会有人为他停下脚步。可每一个经过的人都只是挥剑向他，没有人问过他为什么要演奏。后来他明白了，"
        "不被城堡认可的并不是他的琴声，而是那个连自己都不愿接受的自己。最后一个音符落下的时候，他像风一样"
        "散去了，只留下几片彩色的纸屑，和一段再也没人听完的曲子。";
    return text;
}

void BossTujianManger::onStart() {
    if (Save::Instance) beatBosses = Save::Instance->load_BeatBosses();
    updateView(beatBosses.duoluoQS ? 0 : -1);
    jiesuoNum = beatBosses.duoluoQS ? 1 : 0;
    // The clown's win alone puts both boss pages in the ring.
    if (beatBosses.tiyinXC) jiesuoNum = 2;
    if (shangYe) {
        shangYe->onClick.addListener([this] { previousPressed(); });
        engine::addKeyShortcut(*shangYe, {engine::Key::Left});
    }
    if (nextYe) {
        nextYe->onClick.addListener([this] { nextPressed(); });
        engine::addKeyShortcut(*nextYe, {engine::Key::Enter, engine::Key::Right});
    }
    if (Close) {
        Close->onClick.addListener([this] { closePressed(); });
        engine::addKeyShortcut(*Close, {engine::Key::Backspace});
    }
}

void BossTujianManger::onEnable() {
    // The catalogue covers the hall: the hub's controls wait until it closes.
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(false);
}

// Fills in the page but leaves index alone; callers keep the two in step. The page numbers are not
// quite the index values: index -1 goes with page -2, the locked one, while page -1 is the text
// for no wins.
void BossTujianManger::updateView(int page) {
    // A portrait missing from the list gives an empty picture instead of a read past its end.
    auto portrait = [this](std::size_t i) { return i < toux.size() ? toux[i] : engine::SpriteRef{}; };
    engine::SpriteRef picture;
    std::string name, text;
    switch (page) {
        case 0:
            picture = portrait(1), name = "堕落骑士", text = knightLore();
            break;
        case 1:
            picture = portrait(2), name = "提音小丑", text = clownLore();
            break;
        case -2:
            picture = portrait(0), name = "未解锁", text = "?????";
            break;
        case -1:
            picture = portrait(0), name = "???", text = "你还没有打败过BOSS,击败BOSS即可解锁图鉴和展柜";
            break;
        default:
            // An unknown page leaves the one on show untouched.
            return;
    }
    if (touXimage) touXimage->sprite = picture;
    if (nameText) nameText->text = name;
    if (conText) conText->text = text;
}

// One turn takes 0.4 s: 0.2 s to tilt and fade out, 0.2 s to swing back and fade in. Running
// tweens are killed first so that quick presses don't leave two of them pulling at the same card
// or text.
void BossTujianManger::ZhuCardAnim() {
    std::vector<engine::Graphic*> page;
    if (touXimage) page.push_back(touXimage.get());
    if (nameText) page.push_back(nameText.get());
    if (conText) page.push_back(conText.get());
    for (engine::Graphic* g : page) {
        engine::killTweens(g->object(), engine::TweenKind::Fade);
        engine::tweenFade(*g, 0, kTurnSeconds);
    }
    if (!ZhuCard) return;
    engine::killTweens(*ZhuCard, engine::TweenKind::Rotate);
    engine::Ref<engine::SceneObject> card = ZhuCard;
    // The second half starts 0.2 s later, when the panel's objects may be gone, so it holds Refs
    // and tests them instead of keeping the raw pointers.
    std::vector<engine::Ref<engine::Graphic>> back(page.begin(), page.end());
    engine::tweenRotate(*ZhuCard, {0, 0, kTiltDegrees}, kTurnSeconds).onComplete([card, back] {
        if (card) engine::tweenRotate(*card, {0, 0, 0}, kTurnSeconds);
        for (const auto& g : back)
            if (g) engine::tweenFade(*g, 1, kTurnSeconds);
    });
}

void BossTujianManger::nextButton() { updateView(index + 1); }

// Steps back through the ring. With two boss pages, from the knight: locked page (index -1), clown
// (1), knight (0). With none, the card still tilts but the page stays.
void BossTujianManger::previousPressed() {
    ZhuCardAnim();
    if (jiesuoNum < index) return;
    if (index == -1) {
        index = jiesuoNum - 1;
        updateView(index);
    } else if (index != 0) {
        index -= 1;
        updateView(index);
    } else if (jiesuoNum != 0) {
        updateView(-2);
        index = -1;
    }
}

// The same ring forward: with two boss pages, 0 goes to 1, 1 to the locked page (index -1), and
// that back to 0. With one, the knight and the locked page alternate.
void BossTujianManger::nextPressed() {
    ZhuCardAnim();
    if (jiesuoNum < index || jiesuoNum == 0) return;
    // The last boss page has index jiesuoNum - 1; from there the locked page comes next.
    if (index + 1 != jiesuoNum) {
        index += 1;
        updateView(index);
    } else {
        updateView(-2);
        index = -1;
    }
}

// Undoes onEnable: without the second call the hub's controls would stay hidden after the panel
// closes.
void BossTujianManger::closePressed() {
    object().setActive(false);
    if (View_manger::Instace) View_manger::Instace->Hidden_UI(true);
}

}  // namespace ladderfall
