#include "Classes/levels/HeartBank.h"

#include <algorithm>

#include "Classes/DataHelper.h"
#include "Classes/utils/MathUtil.h"

namespace HeartBank {
namespace {

constexpr const char* kBalanceKey = "totalhearts";
constexpr const char* kLevelKey = "LAST_LEVEL_INDEX";
constexpr const char* kRewardKey = "LAST_LEVEL_REWARD";
constexpr int kPaid = -1;

DataHelper& store() {
  return *DataHelper::getInstance();
}

}  // namespace

// A count that went wrong outside the game reads as none.
int balance() {
  return std::max(store().getInt(kBalanceKey, 0), 0);
}

int pendingReward() {
  return std::max(store().getInt(kRewardKey, 0), 0);
}

int pendingLevelNumber() {
  return store().getInt(kLevelKey, 0);
}

void bankReward(int levelNumber, int hearts) {
  if (hearts <= 0) return;
  store().setTogether([&] {
    store().setInt(kLevelKey, levelNumber);
    store().setInt(kRewardKey, hearts);
  });
}

void payPendingReward() {
  const int reward = pendingReward();
  if (reward <= 0) return;
  // Paid in one write of the file, so that a crash can neither lose the reward nor leave it to be paid again.
  store().setTogether([&] {
    store().setInt(kBalanceKey, addSaturated(balance(), reward));
    store().setInt(kRewardKey, 0);
    store().setInt(kLevelKey, kPaid);
  });
}

}  // namespace HeartBank
