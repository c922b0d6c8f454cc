#pragma once
// What the player's gold did over the whole process: the gold earned (run rewards,
// adverts, refunds) and the gold spent (purchases), counted by the gold operations so that
// the headless summary can show that the purse adds up.

namespace ladderfall {

class GoldLedger {
public:
    static long long earned() { return earned_; }
    static long long spent() { return spent_; }
    static void earn(int num) { earned_ += num; }
    static void spend(int num) { spent_ += num; }
    /// Back to nothing, for a test that counts from its own start.
    static void reset() { earned_ = spent_ = 0; }

private:
    inline static long long earned_ = 0;
    inline static long long spent_ = 0;
};

}  // namespace ladderfall
