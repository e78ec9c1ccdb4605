// The kinds of ad, under the numbers that an advertising service knows them by.
#pragma once

enum class InterstitialType {
  Banner = 2720,
  Rectangle = 2721,
  Interstitial = 2722,
  CrossPromotion = 2723,
  RewardedVideo = 2724,
};
