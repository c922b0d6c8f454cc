/*
 * Builds the modal panels for parking a run, resuming it and naming the player, and wires each
 * one's buttons, texts and field into the component on its root that drives it. The components
 * hold the behaviour; this code settles layout, wording and shortcuts. The park button and park
 * panel are handed to the View_manger, while the other two builders return their root so that the
 * caller decides when to show it.
 */
#include "game/scenes/save_slot_panels.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/hub/view_manger.h"
#include "game/persistence/load_game_panel.h"
#include "game/persistence/new_save.h"
#include "game/persistence/save_game_panel.h"
#include "game/scenes/ui_widgets.h"

namespace ladderfall {

using engine::Button;
using engine::SceneObject;
using engine::Text;

void buildParkPanel(engine::Engine& e, SceneObject& pausePanel, SceneObject& panels, View_manger& view) {
    view.Save_Button = &uiLabelButton(e, "Save_Button", pausePanel, {150, -90}, {260, 120}, "保存退出");

    SceneObject& park = modalPanel(e, "Save_Panel", panels, {760, 440});
    uiText(e, "Save_Title", park, {0, 110}, {680, 90}, "保存进度，回到城堡？", 56).color = kPanelInk;
    uiText(e, "Save_Hint", park, {0, 25}, {680, 60}, "下次来到出发点可以继续，只能继续一次", 34).color = kPanelInk;
    auto& panel = park.add<Save_Game_Panel>();
    panel.yes = &uiLabelButton(e, "yes", park, {-160, -120}, {260, 110}, "保存");
    panel.no = &uiLabelButton(e, "no", park, {160, -120}, {260, 110}, "取消");
    // Each answer has two keys bound to its own button, so Enter or J stands for yes and Backspace
    // or K for no.
    engine::addKeyShortcut(*panel.yes, {engine::Key::Enter, engine::Key::J});
    engine::addKeyShortcut(*panel.no, {engine::Key::Backspace, engine::Key::K});
    view.Save_Panel = &park;
}

SceneObject& buildResumePanel(engine::Engine& e, SceneObject& canvas) {
    SceneObject& root = modalPanel(e, "Load_Save", canvas, {820, 460});
    uiText(e, "Load_Title", root, {0, 130}, {760, 90}, "继续上次的冒险", 60).color = kPanelInk;
    uiText(e, "Load_Hint", root, {0, 40}, {760, 60}, "上次保存的冒险还在，要从那里继续吗？", 36).color = kPanelInk;
    auto& panel = root.add<Load_Game_Panel>();
    // Three buttons 220 wide at 250 apart leave gaps of 30 and span -360 to 360, inside the
    // panel's half width of 410.
    panel.Yes = &uiLabelButton(e, "Yes", root, {-250, -110}, {220, 110}, "继续冒险", 40);
    panel.No = &uiLabelButton(e, "No", root, {0, -110}, {220, 110}, "以后再说", 40);
    panel.Delet = &uiLabelButton(e, "Delet", root, {250, -110}, {220, 110}, "删除存档", 40);
    return root;
}

SceneObject& buildNamingPanel(engine::Engine& e, SceneObject& canvas) {
    SceneObject& root = modalPanel(e, kNamingPanel, canvas, {1000, 1000});
    auto& panel = root.add<New_Save>();
    panel.take = &uiText(e, "take", root, {0, 330}, {900, 100}, "", 60);
    panel.take->color = kPanelInk;

    engine::Image& well = uiImage(e, "put_Text", root, {0, 60}, {760, 130}, "ui/bar/frame", true);
    auto& field = well.object().add<engine::TextField>();
    // The typed name and the placeholder share one rectangle, so the name appears where the prompt
    // stood; 720 by 110 leaves 20 points at the sides of the well and 10 above and below.
    field.textComponent = &uiText(e, "Text", well.object(), {0, 0}, {720, 110}, "", 56);
    field.placeholder = &uiText(e, "Placeholder", well.object(), {0, 0}, {720, 110}, "点这里输入名字", 48);
    field.placeholder->color = engine::Color{0.55f, 0.5f, 0.5f, 1};
    // A tap on the words reaches the field under them.
    field.textComponent->raycastTarget = field.placeholder->raycastTarget = false;
    panel.put_Text = &field;

    // The label below is a child of the panel, not of this button, so its position repeats the
    // button's; move or resize both together.
    Button& confirm = uiButton(e, "queding", root, {0, -357}, {560, 126}, "ui/button/plain");
    panel.queding = &confirm;
    // The label is laid into the button when the panel first shows.
    panel.qudingText = &uiText(e, "qudingText", root, {0, -357}, {536, 118}, "", 52);
    // The scene's spare button (a way past the name) stays hidden on this panel.
    panel.Wuwang = &uiLabelButton(e, "Wuwang", root, {380, 360}, {160, 90}, "跳过", 36).object();
    return root;
}

}  // namespace ladderfall
