#include "game/scenes/hub_card_panels.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/art_set.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/cards/card_catalogue.h"
#include "game/cards/card_mess_ctrl.h"
#include "game/cards/card_sset.h"
#include "game/cards/cards_main_manger.h"
#include "game/cards/cards_static.h"
#include "game/cards/cheak_this.h"
#include "game/cards/config_cards.h"
#include "game/cards/init_cards.h"
#include "game/cards/paizu_ctrl.h"
#include "game/hub/coming_panel.h"
#include "game/scenes/save_slot_panels.h"
#include "game/scenes/scene_art.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

namespace {
using namespace engine;

// A card face is 30 × 42 pixels; on these panels one pixel is five reference points.
constexpr Vec2 kFace{150, 210};
constexpr Color kShadowInk{0.08f, 0.06f, 0.11f, 1};
constexpr Color kWarningInk{0.75f, 0.12f, 0.15f, 1};

const std::array<const char*, 5> kFrames{"card/frame/normal", "card/frame/rare", "card/frame/epic", "card/frame/luck",
                                         "card/frame/devil"};

std::vector<SpriteRef> frames() {
    std::vector<SpriteRef> out;
    for (const char* f : kFrames) out.push_back(artSprite(f));
    return out;
}

Text& faceText(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, int fontSize, Color ink) {
    Text& t = uiText(e, name, parent, at, size, "", fontSize);
    t.color = ink;
    t.bestFit = true;
    t.minSize = 8;
    t.maxSize = fontSize;
    t.raycastTarget = false;
    return t;
}

/// The picture, category word and name placed on a face of `scale` times the grid's size.
struct FaceParts {
    Image* picture;
    Text* word;
    Text* wordShadow;
    Text* name;
};

FaceParts faceParts(Engine& e, SceneObject& face, float scale) {
    FaceParts parts{};
    parts.picture = &uiImage(e, "image", face, Vec2{0, 18} * scale, Vec2{100, 100} * scale, "card/back");
    parts.wordShadow = &faceText(e, "Tile2", face, Vec2{1.5f, 79} * scale, Vec2{120, 20} * scale,
                                 static_cast<int>(18 * scale), kShadowInk);
    parts.word = &faceText(e, "Tile", face, Vec2{0, 80} * scale, Vec2{120, 20} * scale, static_cast<int>(18 * scale),
                           Color::white());
    // As wide as the plate: a longer name shrinks rather than run past it.
    parts.name = &faceText(e, "cardName", face, Vec2{0, -66} * scale, Vec2{96, 34} * scale,
                           static_cast<int>(24 * scale), kPlateInk);
    return parts;
}

/// One grid slot: the question mark until a card arrives, then the card's face as a button.
void buildSlot(SceneObject& root) {
    Engine& e = root.engine();
    RectTransform::of(root).size = kFace;
    auto& slot = root.add<Cards_Static>();
    slot.wenhao = &uiImage(e, "wenhao", root, {0, 0}, kFace, "collection/empty").object();
    Button& button = uiButton(e, "Do_button", root, {0, 0}, kFace, "card/frame/normal");
    slot.Do_button = &button;
    slot.frame = button.object().get<Image>();
    slot.Frames = frames();
    const FaceParts parts = faceParts(e, button.object(), 1);
    slot.image = parts.picture;
    slot.cardName = parts.name;
    // The category word is printed by the card's own face only where the kind has one.
    parts.word->object().setActive(false);
    parts.wordShadow->object().setActive(false);
    slot.FS = &uiImage(e, "FS", button.object(), {42, -24}, {80, 80}, "collection/seal").object();
    slot.FS->setActive(false);
    button.object().setActive(false);
}

/// A face shown as it is (the quality browser's pages).
void staticFace(Engine& e, SceneObject& parent, Vec2 at, float scale, Card_Ctrl kind,
                const std::vector<SpriteRef>& images) {
    const auto mess = Card_Catalogue::Get_Card_enum(kind, images);
    if (!mess) return;
    const int quality = Card_Catalogue::Get_Card_Quality(kind);
    Image& face = uiImage(e, Card_Catalogue::memberName(kind), parent, at, kFace * scale,
                          kFrames[static_cast<std::size_t>(quality)]);
    const FaceParts parts = faceParts(e, face.object(), scale);
    parts.picture->sprite = mess->image;
    parts.word->text = parts.wordShadow->text = mess->Tile;
    parts.name->text = mess->Cards_Name;
}

/// A panel whose own scale is the one its opening grows it to; its content is drawn at full
/// size by a child that undoes it. A modal one, once open, also takes every tap around it.
SceneObject& grownPanel(Engine& e, const std::string& name, SceneObject& parent, Vec2 at, Vec2 size, float open,
                        SceneObject*& content, bool modal = false) {
    SceneObject& root = uiObject(e, name, parent, at, {1, 1});
    root.transform().setLocalScale({0, 0, 1});
    SceneObject& inner = uiObject(e, name + "_content", root, {0, 0}, size);
    inner.transform().setLocalScale({1 / open, 1 / open, 1});
    if (modal)
        uiImage(e, "cover", inner, -at, {Canvas::kReferenceWidth, Canvas::kReferenceHeight}, "ui/panel", true).color =
            Color{0, 0, 0, 0};
    uiImage(e, "back", inner, {0, 0}, size, "ui/panel", true);
    content = &inner;
    return root;
}

Card_Mess_Ctrl& buildDetail(Engine& e, SceneObject& canvas) {
    SceneObject* content = nullptr;
    // Modal: the grid's own close and pages wait until the card is put away.
    SceneObject& root =
        grownPanel(e, "Card_mess", canvas, {0, 0}, {1100, 660}, Card_Mess_Ctrl::kOpenScale, content, true);
    // Made inactive so its limit message is in place when the panel is first created.
    root.setActive(false);
    Image& face = uiImage(e, "face", *content, {-300, 10}, kFace * 1.8f, "card/frame/normal");
    const FaceParts parts = faceParts(e, face.object(), 1.8f);
    parts.word->object().setActive(false);
    parts.wordShadow->object().setActive(false);
    auto& panel = root.add<Card_Mess_Ctrl>();
    panel.Face = &face;
    panel.Face_Name = parts.name;
    panel.Frames = frames();
    panel.Cards_Image = parts.picture;
    panel.Card_Name = &inkText(e, "Card_Name", *content, {200, 230}, {560, 80}, "", 56);
    panel.Card_mess = &inkText(e, "Card_mess", *content, {200, 70}, {580, 220}, "", 34, TextAlignment::MiddleLeft);
    panel.Bootm = &inkText(e, "Bootm", *content, {200, -80}, {580, 60}, "", 30, TextAlignment::MiddleLeft);
    panel.Bootm->color = Color{0.45f, 0.32f, 0.28f, 1};
    panel.cardXianzhiTip = &inkText(e, "cardXianzhiTip", *content, {200, -160}, {580, 60}, "", 32);
    panel.cardXianzhiTip->color = kWarningInk;
    panel.colse = &uiLabelButton(e, "colse", *content, {460, 270}, {140, 80}, "关闭", 34);
    panel.Join = &uiLabelButton(e, "Join", *content, {200, -250}, {360, 100}, "设为初始卡牌", 40);
    Button& lock = uiLabelButton(e, "Lock_This_Card_Btn", *content, {200, -250}, {360, 100}, "封锁卡片", 40);
    panel.Lock_This_Card_Btn = &lock;
    panel.Lock_This_Text = lock.object().child(0)->get<Text>();
    panel.Join->object().setActive(false);
    lock.object().setActive(false);
    root.setActive(true);
    return panel;
}

Paizu_Ctrl& buildCollection(Engine& e, SceneObject& canvas, Cards_Main_manger& cards) {
    // Wide enough that a full page of eight by three cards sits on the page inside the frame.
    SceneObject& view = modalPanel(e, "Paizu_Ctrl", canvas, {1700, 1040});
    auto& paizu = view.add<Paizu_Ctrl>();
    paizu.cards_Main = &cards;
    // The dim cover stays as it is; the back and what is on it fade in.
    paizu.images.emplace_back(view.child(0)->get<Image>());
    paizu.texts.emplace_back(&inkText(e, "title", view, {0, 430}, {600, 80}, "我的卡组", 60));
    paizu.Lock_Text = &inkText(e, "Lock_Text", view, {-520, 430}, {420, 60}, "", 36, TextAlignment::MiddleLeft);
    paizu.Lock_Text->object().setActive(false);
    paizu.texts.emplace_back(paizu.Lock_Text.get());
    Button& close = uiLabelButton(e, "close", view, {650, 430}, {160, 80}, "关闭", 36);
    paizu.close = &close;
    SceneObject& grid = uiObject(e, "Cards_Panel", view, {0, 0}, {1400, 700});
    cards.grid = &grid;
    paizu.previous = &uiLabelButton(e, "previous", view, {-220, -430}, {200, 80}, "上一页", 34);
    paizu.next = &uiLabelButton(e, "next", view, {220, -430}, {200, 80}, "下一页", 34);
    paizu.pageText = &inkText(e, "pageText", view, {0, -430}, {200, 60}, "1 / 1", 34);
    paizu.quality = &uiLabelButton(e, "quality", view, {590, -430}, {240, 80}, "品质图鉴", 34);
    for (Button* b : {&close, paizu.previous.get(), paizu.next.get(), paizu.quality.get()}) {
        paizu.images.emplace_back(b->object().get<Image>());
        paizu.texts.emplace_back(b->object().child(0)->get<Text>());
    }
    paizu.texts.emplace_back(paizu.pageText.get());
    return paizu;
}

Init_Cards& buildStartCards(Engine& e, SceneObject& canvas) {
    SceneObject* content = nullptr;
    SceneObject& root = grownPanel(e, "Init", canvas, {0, 0}, {1200, 720}, Init_Cards::kOpenScale, content);
    auto& init = root.add<Init_Cards>();
    inkText(e, "title", *content, {0, 290}, {700, 80}, "初始卡牌", 60);
    inkText(e, "hint", *content, {0, -270}, {1000, 60}, "点击卡槽从卡组中选择，最多携带两张史诗卡", 34);
    const std::array<const char*, 3> names{"add_button", "AddBUtton2", "AddButton3"};
    std::array<Button*, 3> slots{};
    std::array<Card_SSet*, 3> shows{};
    for (std::size_t i = 0; i < 3; ++i) {
        const float x = -340.0f + 340.0f * static_cast<float>(i);
        slots[i] = &uiButton(e, names[i], *content, {x, 10}, kFace * 1.6f, "collection/add");
        Image& face =
            uiImage(e, "card" + std::to_string(i + 1), slots[i]->object(), {0, 0}, kFace * 1.6f, "card/frame/normal");
        face.raycastTarget = false;
        const FaceParts parts = faceParts(e, face.object(), 1.6f);
        auto& show = face.object().add<Card_SSet>();
        show.face = &face;
        show.cardName = parts.name;
        show.Frames = frames();
        show.image = parts.picture;
        show.text = parts.word;
        show.text2 = parts.wordShadow;
        face.object().setActive(false);
        shows[i] = &show;
    }
    init.add_button = slots[0];
    init.AddBUtton2 = slots[1];
    init.AddButton3 = slots[2];
    init.card1 = shows[0];
    init.card2 = shows[1];
    init.card3 = shows[2];
    init.close = &uiLabelButton(e, "close", *content, {500, 290}, {160, 80}, "关闭", 36);
    root.setActive(false);
    return init;
}

Config_Cards& buildDeck(Engine& e, SceneObject& canvas) {
    SceneObject* content = nullptr;
    SceneObject& root = grownPanel(e, "PaiZu_Obj", canvas, {0, 0}, {900, 600}, 1, content);
    auto& deck = root.add<Config_Cards>();
    inkText(e, "title", *content, {0, 230}, {600, 80}, "卡组设置", 60);
    inkText(e, "unlocking_label", *content, {-150, 110}, {340, 60}, "可掉落的卡牌", 38, TextAlignment::MiddleLeft);
    deck.UnLocking = &inkText(e, "UnLocking", *content, {150, 110}, {120, 60}, "", 40, TextAlignment::MiddleRight);
    deck.Zong_Su = &inkText(e, "Zong_Su", *content, {270, 110}, {120, 60}, "", 40, TextAlignment::MiddleLeft);
    inkText(e, "locking_label", *content, {-150, 30}, {340, 60}, "已封锁 / 可封锁", 38, TextAlignment::MiddleLeft);
    deck.CanLoking = &inkText(e, "CanLoking", *content, {210, 30}, {240, 60}, "", 40);
    inkText(e, "all_label", *content, {-150, -50}, {340, 60}, "卡牌总数", 38, TextAlignment::MiddleLeft);
    deck.zongshu = &inkText(e, "zongshu", *content, {210, -50}, {240, 60}, "", 40);
    inkText(e, "hint", *content, {0, -130}, {800, 50}, "封锁的卡牌不会在冒险中掉落", 32);
    deck.Set_Btn = &uiLabelButton(e, "Set_Btn", *content, {-160, -220}, {280, 100}, "封锁卡牌", 40);
    deck.Close_Btn = &uiLabelButton(e, "Close_Btn", *content, {160, -220}, {280, 100}, "关闭", 40);
    root.setActive(false);
    return deck;
}

SceneObject& buildBrowser(Engine& e, SceneObject& canvas, const std::vector<SpriteRef>& images) {
    SceneObject* content = nullptr;
    // Big enough to cover the collection's own close in its top corner: peeking out just
    // above this panel's close, there were two closes a finger could take for each other.
    SceneObject& root = grownPanel(e, "Cheak_This", canvas, {0, 0}, {1500, 960}, 1, content);
    auto& browser = root.add<Cheak_This>();
    SceneObject& start = uiObject(e, "Start_panelk", *content, {0, 0}, {1400, 860});
    inkText(e, "title", start, {0, 300}, {700, 80}, "卡牌品质", 60);
    inkText(e, "hint", start, {0, 180}, {1000, 60}, "看看每种品质都有哪些卡牌", 36);
    browser.Start_panelk = &start;
    browser.Nor_mal_Btn = &uiLabelButton(e, "Nor_mal_Btn", start, {-380, -20}, {300, 110}, "普通", 48);
    browser.Rate_Btn = &uiLabelButton(e, "Rate_Btn", start, {0, -20}, {300, 110}, "稀有", 48);
    browser.Epic_Btn = &uiLabelButton(e, "Epic_Btn", start, {380, -20}, {300, 110}, "史诗", 48);
    // Each page lays its quality's kinds out in rows of six.
    const std::array<const char*, 3> pageNames{"Nor_mal_Panel", "Rate_Panel", "Epic_Panel"};
    const std::array<const char*, 3> titles{"普通", "稀有", "史诗"};
    std::array<SceneObject*, 3> pages{};
    for (int q = 0; q < 3; ++q) {
        SceneObject& page = uiObject(e, pageNames[static_cast<std::size_t>(q)], *content, {0, 0}, {1400, 860});
        inkText(e, "title", page, {0, 340}, {700, 80}, titles[static_cast<std::size_t>(q)], 56);
        int n = 0;
        for (int k = 1; k < Card_Catalogue::kKindCount; ++k) {
            const auto kind = static_cast<Card_Ctrl>(k);
            if (Card_Catalogue::Get_Card_Quality(kind) != q) continue;
            const Vec2 at{-525.0f + 210.0f * static_cast<float>(n % 6), 130.0f - 290.0f * static_cast<float>(n / 6)};
            staticFace(e, page, at, 1.2f, kind, images);
            ++n;
        }
        page.setActive(false);
        pages[static_cast<std::size_t>(q)] = &page;
    }
    browser.Nor_mal_Panel = pages[0];
    browser.Rate_Panel = pages[1];
    browser.Epic_Panel = pages[2];
    browser.Close_Btn = &uiLabelButton(e, "Close_Btn", *content, {620, 385}, {160, 80}, "关闭", 36);
    root.setActive(false);
    return root;
}

SceneObject& buildNamePrompt(Engine& e, SceneObject& canvas) {
    // A save without a name asks for one at the top of the hall: "起名" opens the naming
    // panel (which then starts the lesson), "以后再说" lets the player walk on first.
    SceneObject& naming = buildNamingPanel(e, canvas);
    // Between the gold on the left (to x -650) and the corner buttons on the right (from 479).
    SceneObject& root = uiObject(e, "Creat_Name", canvas, {-20, 430}, {1, 1});
    SceneObject& inner = uiObject(e, "Creat_Name_content", root, {0, 0}, {940, 110});
    uiImage(e, "back", inner, {0, 0}, {940, 110}, "ui/panel", true);
    inkText(e, "note", inner, {-190, 0}, {540, 80}, "为你的骑士起个名字吧", 38);
    Button& name = uiLabelButton(e, "name", inner, {165, 0}, {180, 80}, "起名", 34);
    Button& later = uiLabelButton(e, "later", inner, {365, 0}, {190, 80}, "以后再说", 34);
    name.onClick.addListener([banner = Ref<SceneObject>(&root), panel = Ref<SceneObject>(&naming)] {
        if (banner) banner->setActive(false);
        if (panel) panel->setActive(true);
    });
    later.onClick.addListener([banner = Ref<SceneObject>(&root)] {
        if (banner) banner->setActive(false);
    });
    root.setActive(false);
    return root;
}

}  // namespace

HubCardPanels buildHubCardPanels(Engine& e, SceneObject& canvas) {
    e.addTemplate(kCollectionSlotTemplate, buildSlot);
    const auto images = Card_Catalogue::defaultImages(ArtSet::shared());
    auto& cards = e.create("Cards_Main_manger").add<Cards_Main_manger>();
    cards.Slot_Template = kCollectionSlotTemplate;
    cards.Images = images;

    HubCardPanels made;
    // Under the panels: a panel opened over the banner is read whole.
    cards.Creat_Name = &buildNamePrompt(e, canvas);
    Init_Cards& init = buildStartCards(e, canvas);
    made.startCards = &init.object();
    // The deck settings open the sealing grid over themselves: the grid is made after them.
    Config_Cards& deck = buildDeck(e, canvas);
    made.deck = &deck.object();
    Paizu_Ctrl& paizu = buildCollection(e, canvas, cards);
    made.collection = &paizu.object();
    deck.paizuctrl = &paizu;
    SceneObject& browser = buildBrowser(e, canvas, images);
    paizu.qualityPanel = &browser;
    Card_Mess_Ctrl& detail = buildDetail(e, canvas);
    detail.paizu_Ctrl = &paizu;
    detail.initCards = &init;
    init.paizu_Ctrl = &paizu;
    made.detail = &detail.object();
    return made;
}

}  // namespace ladderfall
