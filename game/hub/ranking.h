#pragma once
// A place in the hub the hero can use: the notice board, the secret entrance, the display
// cabinet, the bookshelf, the lottery machine, the start point, the basement door and the
// campfire, told apart by the zone object's name. Standing in it shows its hint, grows its
// highlight bars and raises its flag for the interact button.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace ladderfall {

class ranking : public engine::Component {
public:
    inline static bool NowGonggao = false;        ///< the notice board
    inline static bool Dijiao = false;            ///< the secret entrance, its key owned
    inline static bool ZhanShiGui = false;        ///< the display cabinet
    inline static bool ShuGui = false;            ///< the bookshelf
    inline static bool ChouJiang = false;         ///< the lottery machine
    inline static bool NowStart = false;          ///< the start point
    inline static bool DiXiaShi = false;          ///< the basement door, its key owned
    inline static bool Change_Player_UI = false;  ///< the campfire

    std::vector<engine::Ref<engine::SceneObject>> ups;    ///< highlight bars that grow upwards
    std::vector<engine::Ref<engine::SceneObject>> lefts;  ///< highlight bars that grow sideways
    engine::Ref<engine::SpriteRenderer> kaisimage;        ///< the start hint's picture
    engine::Ref<engine::Text> text_Tishi;                 ///< the start hint
    engine::Ref<engine::Text> dijiaoText;                 ///< the secret entrance's riddle
    engine::Ref<engine::Text> Di_jiaoKey_text;            ///< the secret entrance's key hint
    engine::Ref<engine::SpriteRenderer> DIJiao_Key_MM;    ///< the key's picture
    engine::Ref<engine::Text> cjjtext;                    ///< the lottery and basement hint
    engine::Ref<engine::SpriteRenderer> CJJ_Reader;       ///< its picture
    engine::Ref<engine::SceneObject> QieHuan_Text;        ///< the campfire hint
    engine::Ref<engine::Text> tishi;                      ///< what the place offers (the board, the cabinet, the shelf)

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// Lowers every place flag (a fresh process, or a test).
    static void resetFlags();

private:
    bool is(const char* key) const { return object().name().find(key) != std::string::npos; }
    void bars(bool grow);
};

}  // namespace ladderfall
