#pragma once
// The run's silver coins. They live in the preferences under "yinCoinNum", not in a save
// file, so they outlast a restart of the game until the next run start sets them to 0.
// The manager shows the count in the text on its first child. On floors 12, 23, 34 and 46
// it is also the silver-coin shop: a shopkeeper and three buff cards, +5 maximum health
// for 50 coins, +1 speed for 80, +1 attack for 100, each once a run; one purchase closes
// every card until the next shop floor.
//
//   if (YinCoinManger::instance) YinCoinManger::instance->AddYinCoin(1);
//
// Code that pays coins where no manager may be in the scene goes through
// EnemyRewards::payYinCoin, which writes the preference directly in that case.

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ladderfall {

class YinCoinManger : public engine::Component {
public:
    /// The preference key the coins are stored under.
    inline static const char* const kYinCoinKey = "yinCoinNum";

    /// The live manager, published on its first frame.
    inline static YinCoinManger* instance = nullptr;

    engine::Ref<engine::SceneObject> BuyButton;  ///< the buy button's object
    engine::Ref<engine::SceneObject> takeKuang;  ///< the shopkeeper's speech box; its first child holds the text
    engine::Ref<engine::SceneObject> shangr;     ///< the shopkeeper
    std::array<engine::Ref<engine::SceneObject>, 3> BuffCard;  ///< max health, speed, attack
    std::array<int, 3> Buyed{};                                ///< 1 once that boost was bought this run
    /// The boost on offer: 1 max health, 2 speed, 3 attack.
    inline static int BuffLx = 0;

    /// What the health boost adds to the health cap.
    static constexpr int kHealthBoost = 5;

    /// The price of a boost, 0 for anything that is none.
    static int priceOf(int lx);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    /// The stored count, 0 when absent.
    int GetYinCoin();
    /// Stores num; refreshes the display except in the hub.
    void SetYinCoin(int num);
    /// Adds num to the stored count and refreshes the display.
    void AddYinCoin(int num);
    /// Takes num from the stored count and refreshes the display.
    void ReduceYinCoin(int num);
    /// Logs "读取的数据为" with the count and shows it.
    void UpdateShow();

    /// The shop floor: the curtain says "商店", the shopkeeper greets, the boosts not yet
    /// bought this run stand ready.
    void OpenShop();
    void HideShop();
    /// Buys the boost on offer, or the shopkeeper says the coins are too few.
    void BuyButtonOnclick();
    /// A purchase: the boost, its mark, every card away and the coins paid.
    void BuffJiac(int lx, int need);
    /// The shopkeeper says hua.
    void shangrTake(const std::string& hua);
    void ShowBuyButton(bool zt);
};

}  // namespace ladderfall
