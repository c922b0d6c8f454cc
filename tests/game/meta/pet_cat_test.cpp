// The kitten: its panel reached by talking to it in the hub, feeding by half hearts, the
// kitten won at seven hearts, the day's food advert, the food picked up on the floors and
// the kitten following the hero into a run.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/services/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/enemy.h"
#include "game/hub/take_story.h"
#include "game/meta/maoliang.h"
#include "game/meta/xiao_cat.h"
#include "game/meta/xiaomiaomiao_panel.h"
#include "game/player/player.h"
#include "game/scenes/enemy_templates.h"
#include "game/scenes/scene_indices.h"
#include "tests/game/hub/hub_scene.h"
#include "tests/game/hub/hub_taps.h"
#include "tests/game/run/scripted_rewarded_video.h"

namespace ladderfall {
namespace {

using hub_test::Hub;
using hub_test::tapWidget;

void resetCat() {
    XiaoCat::gensui = false;
    XiaomiaomiaoPanel::jiesuo = false;
    XiaomiaomiaoPanel::gensui = false;
}

/// The hub with the kitten's files written first, its statics lowered before and after.
struct CatHub {
    std::string today = "2026/12/24";
    std::shared_ptr<ad_test::ScriptedRewardedVideo> adverts = std::make_shared<ad_test::ScriptedRewardedVideo>();
    std::unique_ptr<Hub> hub;

    CatHub(int food, int hearts, int follows = 0, std::string advertDay = "0") {
        resetCat();
        hub = std::make_unique<Hub>([&](Save& save) {
            save.setToday([this] { return today; });
            save.save_Food(food);
            save.save_MaoXin(hearts);
            save.save_MaoGensui(follows);
            if (advertDay != "0") {
                const std::string now = today;
                today = advertDay;
                save.Save_Data_AdDay_Maofood();
                today = now;
            }
            save.engine().setRewardedVideo(adverts);
        });
    }
    ~CatHub() {
        hub.reset();
        resetCat();
    }

    XiaomiaomiaoPanel& panel() { return *XiaomiaomiaoPanel::instance; }
    Save& save() { return *Save::Instance; }
    /// Walks to the kitten, talks to it and pats it; its panel grows open as the talk goes.
    void openPanel() {
        hub->walkTo("小喵喵");
        hub->interact();
        hub->h.seconds(0.6);
        tap(Take::Instance->shoeTake_s[3]->get<Take_Story>()->Yes_button, "摸摸");
        hub->h.seconds(1.4);
    }
    bool tap(const engine::Ref<engine::Button>& button, const std::string& what) {
        return tapWidget(hub->h, button ? &button->object() : nullptr, what);
    }
    std::vector<std::string> hearts() {
        std::vector<std::string> out;
        for (const auto& image : panel().xinImg) out.push_back(image->sprite ? image->sprite->name : "");
        return out;
    }
};

std::vector<std::string> heartRow(int full, bool half) {
    std::vector<std::string> row(7, "cat/heart/empty");
    for (int i = 0; i < full; ++i) row[static_cast<std::size_t>(i)] = "cat/heart/full";
    if (half) row[static_cast<std::size_t>(full)] = "cat/heart/half";
    return row;
}

TEST(XiaomiaomiaoPanel, TheKittensTalkComesFirstAndAPatOpensItsPanelWithItsFoodAndHearts) {
    CatHub cat(3, 5);
    cat.hub->walkTo("小喵喵");
    cat.hub->interact();
    cat.hub->h.seconds(0.6);
    EXPECT_TRUE(cat.hub->talking());
    EXPECT_NEAR(cat.panel().transform().localScale().x, 0, 1e-3f);  // not over the meow
    Take_Story& choice = *Take::Instance->shoeTake_s[3]->get<Take_Story>();
    cat.hub->h.press(engine::Key::Enter);  // "摸摸"
    cat.hub->h.seconds(0.4);
    EXPECT_TRUE(cat.hub->h.logged("执行摸摸"));
    EXPECT_FALSE(choice.tile_Text->text.empty());
    EXPECT_NEAR(cat.panel().transform().localScale().x, 0, 1e-3f);  // the answering meow is read first
    cat.hub->h.seconds(1.0);
    EXPECT_FALSE(cat.hub->talking());  // the talk gives way to the panel
    EXPECT_FALSE(choice.object().activeSelf());  // and its choices with it
    EXPECT_NEAR(cat.panel().transform().localScale().x, 0.5f, 1e-3f);
    EXPECT_EQ(cat.panel().foodNumText->text, "3");
    EXPECT_EQ(cat.hearts(), heartRow(2, true));  // five halves: two hearts and a half
    EXPECT_EQ(cat.panel().buttonText->text, "喂猫粮");
    EXPECT_TRUE(engine::touchable(cat.panel().eatFoodButton->object()));
    EXPECT_FALSE(cat.hub->shown("Att"));  // its keys are the panel's while it is open

    cat.hub->h.press(engine::Key::Backspace);
    cat.hub->h.seconds(1.1);
    EXPECT_NEAR(cat.panel().transform().localScale().x, 0, 1e-3f);
    EXPECT_FALSE(cat.hub->talking());
    EXPECT_TRUE(cat.hub->shown("Att"));
}

TEST(XiaomiaomiaoPanel, EachFeedAddsHalfAHeartAndTheSeventhHeartWinsTheKitten) {
    struct Case {
        const char* label;
        int food, hearts;
        const char* tip;
        int heartsAfter, foodAfter;
        std::vector<std::string> shown;
        const char* button;
    };
    const Case cases[] = {
        {"four halves fed to five", 2, 4, "喂养成功！喵喵喵觉得很好吃哦", 5, 1, heartRow(2, true), "喂猫粮"},
        {"five halves fed to six", 1, 5, "喂养成功！喵喵喵觉得很好吃哦", 6, 0, heartRow(3, false), "喂猫粮"},
        {"six and a half hearts fed to seven", 1, 13, "你已经超过解锁小猫咪宠物", 14, 0, heartRow(7, false),
         "设为跟随"},
        {"no food: refused", 0, 5, "你的猫粮不足，可以去刷怪刷取道具哦", 5, 0, heartRow(2, true), "喂猫粮"},
    };
    for (const Case& c : cases) {
        CatHub cat(c.food, c.hearts);
        cat.openPanel();
        ASSERT_TRUE(cat.tap(cat.panel().eatFoodButton, c.label));
        cat.hub->h.seconds(0.6);
        EXPECT_EQ(cat.panel().tipText->text, c.tip) << c.label;
        EXPECT_EQ(cat.save().load_MaoXin(), std::to_string(c.heartsAfter)) << c.label;
        EXPECT_EQ(cat.save().load_Food(), std::to_string(c.foodAfter)) << c.label;
        EXPECT_EQ(cat.panel().foodNumText->text, std::to_string(c.foodAfter)) << c.label;
        EXPECT_EQ(cat.hearts(), c.shown) << c.label;
        EXPECT_EQ(cat.panel().buttonText->text, c.button) << c.label;
        EXPECT_EQ(XiaomiaomiaoPanel::jiesuo, c.heartsAfter >= 14) << c.label;
        EXPECT_FALSE(XiaoCat::gensui) << c.label;  // won is not yet following
    }
}

TEST(XiaomiaomiaoPanel, FoodStoredWhileThePanelWaitsIsShownAndFedWithoutLosingAny) {
    CatHub cat(0, 2);
    // The lucky machine pays its food into the store after the hub has started.
    cat.save().save_Food(2);
    cat.openPanel();
    EXPECT_EQ(cat.panel().foodNumText->text, "2");
    ASSERT_TRUE(cat.tap(cat.panel().eatFoodButton, "the feed button"));
    EXPECT_EQ(cat.save().load_Food(), "1");
    EXPECT_EQ(cat.save().load_MaoXin(), "3");
}

TEST(XiaomiaomiaoPanel, TheFoodAdvertGivesOneFoodOnceADayAndAgainTheNextDay) {
    CatHub cat(0, 0);
    cat.openPanel();
    ASSERT_TRUE(cat.tap(cat.panel().adButton, "the advert button"));
    ASSERT_EQ(cat.adverts->shows.size(), 1u);
    const std::string placement = cat.adverts->shows.back();
    EXPECT_FALSE(cat.adverts->loads.empty());  // none was ready: one is loaded first

    // Closed early: nothing is given and the offer stays.
    cat.adverts->skip(placement);
    cat.hub->h.frames(2);
    EXPECT_EQ(cat.save().load_Food(), "0");
    EXPECT_EQ(cat.save().load_Data_ADTime_mao(), "0");

    ASSERT_TRUE(cat.tap(cat.panel().adButton, "the advert button, again"));
    ASSERT_EQ(cat.adverts->shows.size(), 2u);
    cat.adverts->watch(placement);
    cat.hub->h.seconds(0.4);
    EXPECT_EQ(cat.save().load_Food(), "1");
    EXPECT_EQ(cat.panel().foodNumText->text, "1");
    EXPECT_EQ(cat.panel().tipText->text, "领取猫粮成功+1");
    EXPECT_EQ(cat.save().load_Data_ADTime_mao(), "2026/12/24");
    EXPECT_TRUE(cat.panel().heng->activeSelf());

    // The same day the button does nothing more.
    cat.hub->h.tap({0, 0});  // (a tap elsewhere first, so the next is a fresh press)
    tapWidget(cat.hub->h, &cat.panel().adButton->object(), "the advert button, the same day");
    EXPECT_EQ(cat.adverts->shows.size(), 2u);

    // The next day it shows an advert again.
    cat.today = "2026/12/25";
    ASSERT_TRUE(cat.tap(cat.panel().adButton, "the advert button, the next day"));
    EXPECT_EQ(cat.adverts->shows.size(), 3u);
}

TEST(XiaomiaomiaoPanel, TodaysAdvertAlreadyWatchedShowsTheButtonUsedWhenTheHubStarts) {
    CatHub used(0, 0, 0, "2026/12/24");
    EXPECT_TRUE(used.panel().heng->activeSelf());
    CatHub yesterday(0, 0, 0, "2026/12/23");
    EXPECT_FALSE(yesterday.panel().heng->activeSelf());
}

// ---------------------------------------------------------------- following

engine::SceneObject* followingCatIn(Hub& hub) {
    for (XiaoCat* cat : hub.h.components<XiaoCat>())
        if (cat->object().activeInHierarchy()) return &cat->object();
    return nullptr;
}

float apart(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(XiaoCat, AWonKittenSetToFollowTrailsTheHeroAndComesIntoTheRun) {
    CatHub cat(0, 14);
    cat.openPanel();
    ASSERT_EQ(cat.panel().buttonText->text, "设为跟随");
    cat.hub->h.press(engine::Key::Enter);  // the panel's main button
    cat.hub->h.seconds(1.2);
    EXPECT_EQ(cat.panel().tipText->text, "已设置为跟随状态");
    EXPECT_EQ(cat.save().load_MaoGensui(), "1");
    EXPECT_TRUE(XiaoCat::gensui);
    EXPECT_TRUE(cat.hub->shown("Mao_button"));
    EXPECT_NEAR(cat.panel().transform().localScale().x, 0, 1e-3f);
    EXPECT_FALSE(cat.hub->talking());

    // In the hall the kitten comes to the hero's side; talking there opens no panel.
    engine::SceneObject& kitten = cat.hub->object("小喵喵");
    cat.hub->walkAway();
    cat.hub->h.seconds(3);
    EXPECT_LT(apart(kitten.transform().position(), cat.hub->hero().transform().position()), 0.6f);
    cat.hub->interact();
    cat.hub->h.seconds(0.6);
    EXPECT_NEAR(cat.panel().transform().localScale().x, 0, 1e-3f);

    // Into a run: a kitten at the hero.
    cat.hub->e.loadScene(kMainRunScene);
    cat.hub->h.frames(3);
    engine::SceneObject* follower = followingCatIn(*cat.hub);
    ASSERT_NE(follower, nullptr);
    ASSERT_NE(Player::Instace, nullptr);
    EXPECT_LT(apart(follower->transform().position(), Player::Instace->transform().position()), 0.6f);
}

TEST(XiaoCat, TheHubsCatButtonLetsAFollowingKittenStayHome) {
    CatHub cat(0, 14, 1);
    EXPECT_TRUE(XiaoCat::gensui);  // the stored switch, read as the hub starts
    ASSERT_TRUE(cat.hub->shown("Mao_button"));
    ASSERT_TRUE(tapWidget(cat.hub->h, &cat.hub->object("Mao_button"), "the cat button"));
    EXPECT_FALSE(cat.hub->shown("Mao_button"));
    EXPECT_FALSE(XiaoCat::gensui);
    EXPECT_EQ(cat.save().load_MaoGensui(), "0");

    cat.hub->e.loadScene(kMainRunScene);
    cat.hub->h.frames(3);
    EXPECT_EQ(followingCatIn(*cat.hub), nullptr);
}

TEST(XiaoCat, AKittenNotYetWonNeverFollowsWhateverTheStoredSwitchSays) {
    CatHub cat(0, 13, 1);
    EXPECT_FALSE(XiaoCat::gensui);
    EXPECT_FALSE(cat.hub->shown("Mao_button"));
}

// ---------------------------------------------------------------- food on the floors

struct RunRoom {
    engine::Harness h;
    engine::Engine& e = h.engine();
    RunRoom() {
        resetCat();
        registerScenes(e);
        h.load(kMainRunScene);
        h.frames(2);
    }
    Game_Manger& run() { return *Game_Manger::game_Manger; }
};

TEST(Maoliang, FoodThatTheHeroWalksIntoIsStoredAtOnceAndCounted) {
    RunRoom r;
    Save::Instance->save_Food(2);
    const engine::Vec3 hero = Player::Instace->transform().position();
    for (int picked = 1; picked <= 2; ++picked) {
        r.e.instantiate("maoliang", {hero.x + 3, hero.y, 0});
        r.h.frames(2);
        EXPECT_EQ(r.run().Now_maoliang, picked - 1) << "food out of reach stays";
        engine::SceneObject* food = r.h.component<Maoliang>() ? &r.h.component<Maoliang>()->object() : nullptr;
        ASSERT_NE(food, nullptr);
        food->get<Maoliang>()->trans1 = hero;  // it lies where the hero stands
        r.h.frames(3);
        // Written as it is picked up: a run killed now keeps it.
        EXPECT_EQ(Save::Instance->load_Food(), std::to_string(2 + picked));
        EXPECT_EQ(r.run().Now_maoliang, picked);
        ASSERT_TRUE(r.h.find("maoliangShow"));
        EXPECT_EQ(r.h.find("maoliangShow")->child(0)->get<engine::Text>()->text, std::to_string(picked));
        r.h.seconds(0.2);
        EXPECT_EQ(r.h.component<Maoliang>(), nullptr);
    }
}

TEST(Maoliang, PastFloorEightOneDeathInTwentyFiveLeavesFoodWhereTheEnemyFell) {
    struct Case {
        const char* kind;
        int floor;
        int draw;
        bool drops;
    };
    const Case cases[] = {
        {kSleeperTemplate, 8, 0, false},     {kSleeperTemplate, 9, 0, true},     {kSleeperTemplate, 9, 1, false},
        {kSleeperTemplate, 30, 24, false},   {kShieldEnemyTemplate, 9, 0, true}, {kMageTemplate, 9, 0, true},
        {kNormalEnemyTemplate, 9, 0, false},  // the plain ones carry no food
    };
    for (const Case& c : cases) {
        RunRoom r;
        r.run().Now_Level = c.floor;
        engine::SceneObject& enemy = r.e.instantiate(c.kind, engine::Vec3{2, 0.5f, 0});
        r.h.frames(1);
        r.e.random().queueInt(c.draw);
        Enemy* body = enemy.get<Enemy>();
        ASSERT_NE(body, nullptr) << c.kind;
        body->Destory_Enemy();
        Maoliang* food = r.h.component<Maoliang>();
        EXPECT_EQ(food != nullptr, c.drops) << c.kind << " on floor " << c.floor << " drawing " << c.draw;
        if (food) {
            EXPECT_NEAR(food->trans1.x, 2, 1e-3f) << c.kind;
            EXPECT_NEAR(food->trans1.y, 0.5f, 1e-3f) << c.kind;
        }
    }
}

}  // namespace
}  // namespace ladderfall
