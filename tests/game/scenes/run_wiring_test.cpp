// The real main run hands every component the objects it works with. A reference left
// empty is skipped without a word at run time (a card that shows nothing, a panel that never
// opens), so the scene is read here field by field: each one is wired, or named below with
// the part of the game it waits for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cards/card_manger.h"
#include "game/hub/do_rote.h"
#include "game/hub/ui_view_cotrl.h"
#include "game/hub/view_manger.h"
#include "game/player/weapon_nai_jiu_manger.h"
#include "game/run/camera_ctrl.h"
#include "game/run/ctrl_creat.h"
#include "game/run/game_manger.h"
#include "game/run/go_next.h"
#include "game/run/key_show.h"
#include "game/run/roate.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

namespace {

// One line of the wiring report. The reference is already reduced to a bool when the list is
// built, so a Field keeps the answer and not the object, and the name is there to tell in a
// failure which one was empty.
struct Field {
    std::string name;
    bool wired;
    const char* waitsFor = nullptr;  ///< why the main run leaves it empty, if it does
};

// An empty list counts as unwired. Without that first check the loop would have nothing to reject,
// and a list nobody filled would pass.
template <class T>
bool all(const std::vector<T>& refs) {
    if (refs.empty()) return false;
    for (const auto& r : refs)
        if (!r) return false;
    return true;
}

/// Kinds 1–15 take slots 0–14 and kinds 16–26 slots 16–26; slot 15 belongs to no kind.
bool picturesOfEveryKind(const std::vector<engine::SpriteRef>& images) {
    // The highest slot is 26, so a complete list has exactly 27 entries. A shorter one has to fail
    // here, because the loop below only looks at the slots that exist. Slot 15 may be empty or
    // filled; both pass.
    if (images.size() != 27) return false;
    for (std::size_t slot = 0; slot < images.size(); ++slot)
        if (slot != 15 && !images[slot]) return false;
    return true;
}

// GoogleTest builds a new fixture for each test, so every test reads a main run loaded by its own
// constructor. The art is published once for the whole suite.
class RunWiring : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The suite's set-up runs before the first fixture is constructed, so the art is already
        // published when the scene loads and asks for its sprites.
        engine::ArtSet::publish(std::make_shared<engine::ArtSet>(
            engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites")));
    }
    RunWiring() {
        // The scenes are registered first, since the load below picks one of them by its index.
        registerScenes(h.engine());
        h.load(kMainRunScene);
        h.frames(2);  // the first frames find what is looked up rather than placed
    }
    // Failures are recorded with EXPECT, so a single run names every empty reference instead of
    // stopping at the first. A field with a reason in waitsFor is skipped altogether: it passes
    // whether it is empty or wired, so the reason must be removed once the main run fills that
    // field, or the check stays off.
    static void expectWired(const std::vector<Field>& fields) {
        for (const Field& f : fields) {
            if (!f.waitsFor) {
                EXPECT_TRUE(f.wired) << f.name << " is left empty";
            }
        }
    }
    engine::Harness h;
};

}  // namespace

// Reads the controls through the static View_manger pointer. The sprite pairs check their size
// before indexing, so a list of the wrong length is reported as unwired rather than read past its
// end.
TEST_F(RunWiring, TheOnScreenControlsHaveEveryObjectTheyShowAndHide) {
    View_manger* v = View_manger::Instace;
    ASSERT_NE(v, nullptr);
    expectWired({
        {"Player_gameobj", bool(v->Player_gameobj)},
        {"player_true", bool(v->player_true)},
        {"Joy", bool(v->Joy)},
        {"Fix_Joy", bool(v->Fix_Joy)},
        {"Joy_button", bool(v->Joy_button)},
        {"Joy_sprites", v->Joy_sprites.size() == 2 && v->Joy_sprites[0] && v->Joy_sprites[1]},
        {"Move_Supper", bool(v->Move_Supper)},
        {"Move_button", bool(v->Move_button)},
        {"Att", bool(v->Att)},
        {"Att_button", bool(v->Att_button)},
        {"Bow_Att_Joy", bool(v->Bow_Att_Joy)},
        {"bow", bool(v->bow)},
        {"Bow_obj", bool(v->Bow_obj)},
        {"Fazhang", bool(v->Fazhang)},
        {"Normal_Weaspon", bool(v->Normal_Weaspon)},
        {"Ctrl_Obj", bool(v->Ctrl_Obj), "the ranged weapon being aimed, taken while aiming"},
        {"far_sp", v->far_sp.size() == 2 && v->far_sp[0] && v->far_sp[1]},
        {"Heath", bool(v->Heath)},
        {"touxiang", bool(v->touxiang)},
        {"Level", bool(v->Level)},
        {"Levle_Ui", bool(v->Levle_Ui)},
        {"Add_Heath_UI", bool(v->Add_Heath_UI)},
        {"WeaponNaiJiuPanel", bool(v->WeaponNaiJiuPanel)},
        {"Lucking", bool(v->Lucking)},
        {"maoliangShow", bool(v->maoliangShow)},
        {"Card_Buff_UI", bool(v->Card_Buff_UI)},
        {"Stop_Button", bool(v->Stop_Button)},
        {"stop_sprite", v->stop_sprite.size() == 2 && v->stop_sprite[0] && v->stop_sprite[1]},
        {"ZTPanel", bool(v->ZTPanel)},
        {"Counit_button", bool(v->Counit_button)},
        {"Main_button", bool(v->Main_button)},
        {"Exit_Panel", bool(v->Exit_Panel)},
        {"Exit_Yes", bool(v->Exit_Yes)},
        {"Exit_No", bool(v->Exit_No)},
        {"Music_button", bool(v->Music_button)},
        {"zt", bool(v->zt)},
        {"Mao_button", bool(v->Mao_button), "the hub's cat button"},
        {"kamiPanel", bool(v->kamiPanel), "the gold prompt"},
        {"Loading_Obj", bool(v->Loading_Obj), "the hub's loading cover"},
        {"All_Views", all(v->All_Views) && v->All_Views.size() == 8},
    });
    // Each state has its own picture: the paused button shows a different one from the running.
    ASSERT_EQ(v->stop_sprite.size(), 2u);
    // The names are compared and not the references, so two separate references to the same
    // picture still count as a mistake. The size is asserted again just before because expectWired
    // only records a failure and lets the test go on to this indexing.
    EXPECT_NE(v->stop_sprite[0]->name, v->stop_sprite[1]->name);
    ASSERT_EQ(v->Joy_sprites.size(), 2u);
    EXPECT_NE(v->Joy_sprites[0]->name, v->Joy_sprites[1]->name);

    // The potion banner carries its player, with all three of its parts.
    ASSERT_TRUE(v->Card_Buff_UI);
    // The banner being present says nothing about the component on it, so that is fetched and
    // asserted before its parts are read.
    const Do_Rote* potion = v->Card_Buff_UI->get<Do_Rote>();
    ASSERT_NE(potion, nullptr);
    EXPECT_TRUE(potion->Back_Image_Obj && potion->Image_Obj && potion->Text_Obj);
}

// Most entries ask whether a reference is set. The two card templates are looked up in the engine
// instead, so a field that names a template the engine does not have fails too. The pictures go
// through the slot rule above, and the glow is asked for through its accessor.
TEST_F(RunWiring, TheHandAndTheViewSwitcherHaveEveryPanel) {
    Card_Manger* c = Card_Manger::Instance;
    ASSERT_NE(c, nullptr);
    expectWired({
        {"Card_Perfet", h.engine().hasTemplate(c->Card_Perfet)},
        {"New_Card", h.engine().hasTemplate(c->New_Card)},
        {"Images", picturesOfEveryKind(c->Images)},
        {"Player_this", bool(c->Player_this)},
        {"Card_rool_out", bool(c->Card_rool_out)},
        {"Card_rool_out's glow", c->toggleGlow() != nullptr},
        {"Move_UI", bool(c->Move_UI)},
        {"Delete_obj", bool(c->Delete_obj)},
        {"Card_Mess_game", bool(c->Card_Mess_game)},
        {"Dont_Move_cards", bool(c->Dont_Move_cards)},
        {"Beython_Game", bool(c->Beython_Game)},
        {"Card222", bool(c->Card222)},
        {"No_find", bool(c->No_find)},
        {"camera", bool(c->camera)},
    });

    // A second singleton with its own assertion: its panels are reported separately from those of
    // the hand.
    UI_View_Cotrl* u = UI_View_Cotrl::Instace;
    ASSERT_NE(u, nullptr);
    expectWired({
        {"New_Card_UI", bool(u->New_Card_UI)},
        {"Show_Card_UI", bool(u->Show_Card_UI)},
        {"Boss_Blood", bool(u->Boss_Blood)},
        {"End_UI", bool(u->End_UI)},
        {"Laji", bool(u->Laji)},
        {"New_key", bool(u->New_key)},
        {"DuiHua", bool(u->DuiHua)},
    });
}

// Walks the run's singletons one after another. Each pointer is asserted before it is used, so a
// missing manager ends the test there with a clear failure instead of a crash, and those after it
// are not looked at.
TEST_F(RunWiring, TheRunsManagersHaveTheirObjects) {
    Game_Manger* g = Game_Manger::game_Manger;
    ASSERT_NE(g, nullptr);
    expectWired({
        {"joystick", bool(g->joystick)},
        {"Fix_joy", bool(g->Fix_joy)},
        {"Player", bool(g->Player)},
        {"Player_scritp", bool(g->Player_scritp)},
        {"Player_TimeLine", bool(g->Player_TimeLine)},
        {"Scance", g->Scance[0] && g->Scance[1] && g->Scance[2]},
        {"Scan", bool(g->Scan)},
        {"Map2_Scane", bool(g->Map2_Scane)},
        {"fool1", bool(g->fool1)},
        {"fool2", bool(g->fool2)},
        {"xianzhi1", bool(g->xianzhi1)},
        {"xianzhi2", bool(g->xianzhi2)},
        {"End_Panel", bool(g->End_Panel)},
        {"NewMax", bool(g->NewMax)},
        {"ZZcard", bool(g->ZZcard)},
        {"sprite", bool(g->sprite)},
    });

    // Device must be non-empty with every entry set, while Emenys only has to be non-empty; its
    // entries are not examined.
    Ctrl_Creat* f = Ctrl_Creat::ctrl;
    ASSERT_NE(f, nullptr);
    expectWired({
        {"NowLevel_text", bool(f->NowLevel_text)},
        {"DiJiao_Key", bool(f->DiJiao_Key)},
        {"Posfu", bool(f->Posfu)},
        {"Device", all(f->Device)},
        {"Emenys", !f->Emenys.empty()},
        {"Pos_DuYe", bool(f->Pos_DuYe), "the poison floors' places"},
        {"teshuPos", bool(f->teshuPos), "the special encounter"},
    });

    ASSERT_NE(GO_Next::Go_next, nullptr);
    EXPECT_TRUE(all(GO_Next::Go_next->trs)) << "the ladder's places";
    ASSERT_NE(WeaponNaiJiuManger::instante, nullptr);
    EXPECT_TRUE(WeaponNaiJiuManger::instante->NaiJiuShow) << "the durability bar";
    // The key has no static pointer to go through, so it is searched for by type, with hidden
    // objects included.
    const Roate* key = h.engine().findObjectOfType<Roate>(true);  // the key waits hidden for floor 20
    ASSERT_NE(key, nullptr);
    // The button is reached through the key's panel, so the panel must be there before the next
    // line follows it.
    ASSERT_TRUE(key->keyshow);
    EXPECT_TRUE(key->keyshow->yes) << "the key panel's button";
    ASSERT_NE(Camera_Ctrl::instance, nullptr);
    EXPECT_TRUE(Camera_Ctrl::instance->camera);
}
