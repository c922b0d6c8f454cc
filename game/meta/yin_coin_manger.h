#pragma once
// The run's silver coins. They live in the preferences under "yinCoinNum", not in a save
// file, so they outlast a restart of the game until the next run start sets them to 0.
// The manager shows the count in the text on its first child.
//
//   if (YinCoinManger::instance) YinCoinManger::instance->AddYinCoin(1);
//
// Code that pays coins where no manager may be in the scene goes through
// EnemyRewards::payYinCoin, which writes the preference directly in that case.

#include "engine/core/component.h"

namespace ladderfall {

class YinCoinManger : public engine::Component {
public:
    /// The preference key the coins are stored under.
    inline static const char* const kYinCoinKey = "yinCoinNum";

    /// The live manager, published on its first frame.
    inline static YinCoinManger* instance = nullptr;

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
};

}  // namespace ladderfall
