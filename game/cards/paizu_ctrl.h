#pragma once
// The collection view: the grid of owned cards, opened to look at (mode 0), to choose a
// start card (1) or to seal cards (2). It fades in piece by piece, fills its slots, and in
// the sealing mode shows how many seals are used of how many the collection allows.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ladderfall {

class Cards_Main_manger;

class Paizu_Ctrl : public engine::Component {
public:
    inline static Paizu_Ctrl* Instance = nullptr;
    /// 0 view only, 1 choose a start card, 2 seal cards.
    inline static int Type = 0;

    engine::Ref<Cards_Main_manger> cards_Main;
    std::vector<engine::Ref<engine::Image>> images;  ///< faded in one by one, then the texts
    std::vector<engine::Ref<engine::Text>> texts;
    engine::Ref<engine::Text> Lock_Text;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> previous, next;  ///< the grid's pages
    engine::Ref<engine::Text> pageText;
    engine::Ref<engine::Button> quality;  ///< opens the quality browser
    engine::Ref<engine::SceneObject> qualityPanel;

    void onCreate() override;
    void onDestroy() override;
    void onStart() override;

    void Open(int type);
    void Close();
    /// Shows the seals used of those allowed and marks every sealed slot.
    void Set_FS();
    void Update_FS_Text();

    int page() const { return page_; }
    int pageCount() const;
    void showPage(int page);

    /// " 可封锁    " + used + "/" + allowed.
    static std::string lockText(int used, int allowed);

private:
    engine::Sequence fadeIn();
    engine::Sequence sealCountLater();
    engine::Sequence hideLater();
    bool bound_ = false;
    int page_ = 0;
};

}  // namespace ladderfall
