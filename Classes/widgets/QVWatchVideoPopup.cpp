/*
 * Closing the offer runs `dismissCallback` once the exit is over, and a finished press on
 * `btn_watch` puts up a loading cover for a rewarded video.
 */
#include "Classes/widgets/QVWatchVideoPopup.h"

#include "Classes/widgets/LoadingLayer.h"

void QVWatchVideoPopup::dismiss() {
  playExit({.afterClose = [this] { dismissCallback(); }});
}

void QVWatchVideoPopup::onButtonClicked(Widget& sender, TouchPhase phase) {
  GiftPopup::onButtonClicked(sender, phase);
  if (phase == TouchPhase::Ended && sender.name() == "btn_watch") requestVideo();
}

void QVWatchVideoPopup::requestVideo() {
  const auto cover = LoadingLayer::createAndShowInRunningScene(InterstitialType::RewardedVideo);
  if (!cover) return;
  // Held weakly, so a cover that reports after the offer has gone calls nothing.
  cover->adNotShownCallback = [weakOffer = WeakRef<QVWatchVideoPopup>(refTo(*this))](InterstitialType) {
    if (const auto offer = weakOffer.lock()) offer->noVideoCallback();
  };
}
