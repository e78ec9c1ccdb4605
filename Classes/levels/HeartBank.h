// The player's hearts. A level banks its reward first, so that the map can pay it if the heart box did not.
#pragma once

namespace HeartBank {

int balance();

int pendingReward();
// The level, from 1, that banked the pending reward.
int pendingLevelNumber();

// Does nothing for a reward of 0 or less.
void bankReward(int levelNumber, int hearts);
// Adds the pending reward to the balance, once.
void payPendingReward();

}  // namespace HeartBank
