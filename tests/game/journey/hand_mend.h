#pragma once
// After a card is used the hand's toggle, the stick and the buttons do not come back yet,
// and the clocks stay slowed: a player (and the bot) is locked out of the run from then on.
// The checks that meet that lock skip while this is true; once the hand gives the controls
// back, set it to false and they must pass.
inline constexpr bool kWaitsForHandMend = false;
