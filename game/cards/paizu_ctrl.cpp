/*
 * Opens, pages and closes the collection view. Open fills the slots, shows the first page and
 * starts the fade-in; in mode 2 a second sequence brings up the seal count shortly after. Close
 * fades the same images and texts out and hides the object once they are gone. The timed work runs
 * as sequences, which Open and Close both stop first, so that an earlier opening or closing cannot
 * finish into the new one.
 */
#include "game/cards/paizu_ctrl.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/services/debug_log.h"
#include "engine/tween/tween_kinds.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/ui_tweens.h"
#include "game/cards/cards_main_manger.h"
#include "game/cards/cards_static.h"
#include "game/cards/cheak_this.h"
#include "game/hub/ctrl_view_show.h"
#include "game/run/scane_mess.h"

namespace ladderfall {

std::string Paizu_Ctrl::lockText(int used, int allowed) {
    return " 可封锁    " + std::to_string(used) + "/" + std::to_string(allowed);
}

void Paizu_Ctrl::onCreate() { Instance = this; }

void Paizu_Ctrl::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Paizu_Ctrl::onStart() {
    if (bound_) return;
    bound_ = true;
    if (close) {
        close->onClick.addListener([this] { Close(); });
        engine::addKeyShortcut(*close, {engine::Key::Backspace});
    }
    // page_ is read at the click, and showPage clamps a step past either end.
    if (previous) previous->onClick.addListener([this] { showPage(page_ - 1); });
    if (next) next->onClick.addListener([this] { showPage(page_ + 1); });
    if (quality)
        quality->onClick.addListener([this] {
            if (qualityPanel)
                if (auto* browser = qualityPanel->get<Cheak_This>()) browser->Open();
        });
}

// Rounds up, so a part-filled last page counts: if a page held 8 slots, 17 slots would give (17 +
// 7) / 8 = 3. No slots still count as one page, which keeps the last index in showPage at 0 rather
// than -1.
int Paizu_Ctrl::pageCount() const {
    const int slots = cards_Main ? static_cast<int>(cards_Main->Cards_Panel.size()) : 0;
    return slots == 0 ? 1 : (slots + Cards_Main_manger::kPerPage - 1) / Cards_Main_manger::kPerPage;
}

// Slot i belongs to page i / kPerPage, and the slots of other pages are switched off. The buttons
// are disabled at the first and last page.
void Paizu_Ctrl::showPage(int page) {
    const int count = pageCount();
    page_ = page < 0 ? 0 : (page >= count ? count - 1 : page);
    if (cards_Main)
        for (std::size_t i = 0; i < cards_Main->Cards_Panel.size(); ++i)
            if (const auto& slot = cards_Main->Cards_Panel[i])
                slot->object().setActive(static_cast<int>(i) / Cards_Main_manger::kPerPage == page_);
    if (pageText) pageText->text = std::to_string(page_ + 1) + " / " + std::to_string(count);
    if (previous) previous->setInteractable(page_ > 0);
    if (next) next->setInteractable(page_ + 1 < count);
}

void Paizu_Ctrl::Open(int type) {
    if (Lock_Text) Lock_Text->object().setActive(false);
    Type = type;
    if (Ctrl_View_Show::Instate) Ctrl_View_Show::Instate->Set_Type(View_Type::Card_mess);
    object().setActive(true);
    // A hideLater still waiting from a recent Close would switch the reopened view off.
    stopAllSequences();
    if (cards_Main) {
        // The slots must exist before Load_View fills them and before showPage counts the pages.
        cards_Main->ensureSlots();
        cards_Main->Load_View();
    }
    showPage(0);
    start(fadeIn());
    if (type == 2) start(sealCountLater());
}

engine::Sequence Paizu_Ctrl::sealCountLater() {
    co_await engine::wait(0.3f);
    Set_FS();
}

// All pieces are made transparent before the first wait, so none shows before its turn. With 20
// images and 10 texts, the last text starts after 29 waits of 0.01 s, about 0.3 s in; a missing
// piece still takes its wait.
engine::Sequence Paizu_Ctrl::fadeIn() {
    for (const auto& image : images)
        if (image) image->color.a = 0;
    for (const auto& text : texts)
        if (text) text->color.a = 0;
    for (const auto& image : images) {
        if (image) engine::tweenFade(*image, 1, 0.4f);
        co_await engine::wait(0.01f);
    }
    for (const auto& text : texts) {
        if (text) engine::tweenFade(*text, 1, 0.4f);
        co_await engine::wait(0.01f);
    }
}

void Paizu_Ctrl::Close() {
    // Stops a fade-in that is still under way from starting further fades to 1.
    stopAllSequences();
    for (const auto& image : images)
        if (image) engine::tweenFade(*image, 0, 0.4f);
    for (const auto& text : texts)
        if (text) engine::tweenFade(*text, 0, 0.4f);
    start(hideLater());
}

engine::Sequence Paizu_Ctrl::hideLater() {
    // Longer than the 0.4 s fade, so the view is not cut off while still visible.
    co_await engine::wait(0.6f);
    object().setActive(false);
}

void Paizu_Ctrl::Set_FS() {
    engine().log().write("ddd");
    Update_FS_Text();
}

void Paizu_Ctrl::Update_FS_Text() {
    const Scane_Mess* record = Scane_Mess::Instate;
    if (Lock_Text && record) {
        Lock_Text->object().setActive(true);
        Lock_Text->text = lockText(record->Get_Lock_num(), record->FS_NUm());
    }
    if (!cards_Main || !record) return;
    // Every slot of a sealed kind carries the mark, duplicates included.
    for (const auto& slot : cards_Main->Cards_Panel) {
        if (!slot || !slot->Open) continue;
        const bool sealed = record->Get_FS(slot->Cards_Type.card_type);
        // Written for both answers, so a kind no longer sealed loses its mark too.
        slot->Cards_Type.locking = sealed;
        slot->Set_FS(sealed);
    }
}

}  // namespace ladderfall
