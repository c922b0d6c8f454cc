#pragma once
// Gold for watching an advert: the first advert of a calendar day pays 150, every further
// one that day 50, with no limit on how many. The day of the last paid advert is kept in
// "/SaveData_D.dat" (shared with the daily reward panel), so the price comes back to 150
// when the date text changes. A panel opened before midnight keeps its price until
// Updata_Time runs again (its first frame, after a reward, or when the card shop reopens it).

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ladderfall {

class AD_Get_Gold : public engine::Component {
public:
    /// The advert placement; empty means the main placement of the settings.
    std::string Ad_Id;
    engine::Ref<engine::Button> Yes_Button;  ///< watch
    engine::Ref<engine::Button> No_Button;   ///< close the panel (may be absent)
    engine::Ref<engine::Text> Test_Mess;     ///< messages: still loading, or why it failed (may be absent)
    engine::Ref<engine::Text> text;          ///< the offer (may be absent)
    /// What the next advert pays.
    int NowGold = 10;

    /// Today's first advert and every later one.
    static constexpr int kFirstOfDay = 150;
    static constexpr int kLaterOfDay = 50;

    void onStart() override;
    /// Re-reads the day of the last paid advert and prices the next one.
    void Updata_Time();
    /// The watch button: the advert when one is ready, else the waiting message and a load.
    void Watch();
    /// The advert was watched to its end: the day is stored, then the kept price is paid.
    void RewardGranted();

private:
    std::string placement() const;
};

}  // namespace ladderfall
