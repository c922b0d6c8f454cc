#pragma once
// The end panel of the main run: the reward draw that turns the run's tally into a card,
// gold and records, the pointer that sweeps the progress bar and stops where the draw fell,
// the card that flips to show what was won, and the panel's three buttons: restart,
// revive after an advert (twice a run) and back to the hub.
//
// Game_Manger.End_Game slides the panel in and calls Draw_Reward when the slide ends.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/persistence/save_enums.h"

namespace ladderfall {

class Draw_card_Manger : public engine::Component {
public:
    // ---- the pointer and the bar
    engine::Ref<engine::SceneObject> Pointer;  ///< sweeps the bar; its place on the first frame is chushipos
    engine::Vec3 chushipos{};
    engine::Ref<engine::SceneObject> progress;  ///< the bar's filled part, pivot at its left end
    engine::Ref<engine::Text> Text_percentage;
    engine::Ref<engine::Text> Score;
    /// Units per second, less `reduce` every frame. From 500, 0.4 a frame still carries the
    /// pointer the 802 units from its start to the wrap at anything up to about 390 frames a
    /// second; at 60 it takes about 1.7 s.
    float Speed = 500;
    float reduce = 0.4f;
    int nnu = 0;                       ///< times the pointer has wrapped
    inline static float Pro_num = 0;   ///< where the draw fell, and where the pointer stops
    inline static bool DoPro = false;  ///< the pointer is running

    // ---- gold and quality
    engine::Ref<engine::Text> gold_text;  ///< "+N" when no card was won
    bool Set_Num = false;
    int set_N = 0;
    bool Set_Qua = false;
    std::string Qua = "普通";
    engine::Color Nor_color{0.86f, 0.86f, 0.86f, 1};
    engine::Color Rare_color{0.35f, 0.62f, 1, 1};
    engine::Color Epic_color{0.76f, 0.38f, 1, 1};
    engine::Color card_color = Nor_color;  ///< the outline the card face takes at the reveal
    engine::Ref<engine::Image> Qua_image;  ///< the quality badge
    engine::Ref<engine::Text> Card_quality;
    engine::Ref<engine::SceneObject> Repeat_Panel;  ///< the duplicate notice
    engine::Ref<engine::Text> Repeat_text;
    bool isRe = false;
    int re_Gold = 0;
    engine::Ref<engine::Text> Ck_Add_Gold;  ///< "金币+N" when a card was won

    // ---- the card
    engine::Ref<engine::Image> Card;           ///< the back, turned away first
    engine::Ref<engine::Text> Card_name;       ///< the drawn card's name on its face
    engine::Ref<engine::SceneObject> ZZ_Card;  ///< the face's holder, turned half round to show it
    engine::MaterialRef cardMaterial;          ///< the face's own material: its shine and outline

    // ---- buttons
    engine::Ref<engine::Button> Restart;
    engine::Ref<engine::Button> Ad_Contiune;
    engine::Ref<engine::Button> Exit;
    engine::Ref<engine::SceneObject> ADEnd;  ///< covers the revive button once none is left
    static constexpr int kRevivesPerRun = 2;
    int Ad_Num = kRevivesPerRun;             ///< revives left this run

    // The pointer's path in the panel: it wraps at 357 back to -445.
    static constexpr float kWrapX = 357;
    static constexpr float kRestartX = -445;
    // The draw r is uniform over [-450, 318], so r + 450 covers the bar's 768 units.
    static constexpr float kDrawMin = -450;
    static constexpr float kDrawMax = 318;
    static constexpr float kBarLength = 768;
    static constexpr float kBarScalePerPercent = 0.0494f;
    static constexpr engine::Vec3 kPointerBig{0.377f, 0.7f, 0.83f};
    static constexpr engine::Vec3 kPointerRest{0.3f, 0.572f, 0.83f};
    static constexpr float kPanelIn = 100;
    static constexpr float kPanelOut = -1500;

    void onCreate() override;
    void onStart() override;
    void update() override;

    /// Covers the revive button when no revive is left.
    void CheakAD();
    /// The reward draw, once the panel has slid in.
    void Draw_Reward();
    /// Whether a draw of r wins at a progress in percent: r + 450 ≤ progress / 100 × 768.
    static bool wins(float r, int progress);
    /// The duplicate's gold by quality: 50, 100, 400; luck and devil cards pay nothing.
    static int duplicateGold(int quality);

    void Clea_all();
    /// The gold line shows its number while the panel slides in: "+0" until the draw says more.
    void Ready_Gold();
    /// 2 epic, 1 rare, 0 normal: the badge's label and colour; anything else changes nothing.
    void Set_Quall(int type);
    /// "金币+N", fading in.
    void Set_Gold_Add(int num);
    void DoCard();
    void SetProGess(int pro, int score);
    /// Puts the panel back as it was before a draw.
    void HuifuMubu();
    /// Brings the hero back: health 3, three seconds untouchable, the run going again.
    void FuHuo_V();
    /// The tutorial's skip: straight to the hub.
    void tiaoguoJC();

    // ---- the buttons' presses
    void restartPressed();
    void hubPressed();
    void revivePressed();

private:
    Card_Ctrl drawKind(int floor) const;
    void addToCollection(Card_Ctrl kind);
    bool owned(Card_Ctrl kind) const;
    void writeRecords(int score);
    void startPointer(int pro, int score);
    void wrapPointer();
    void growPointer();
    void flipCard();
    void reveal();
    void leaveScene(int buildIndex);

    engine::Vec3 restScale_{1, 1, 1};
};

}  // namespace ladderfall
