// A named animation of a layout: keys for some of its widgets, counted from where each rests in the file.
#pragma once

#include "engine/actions/Track.h"
#include "engine/scene/Node.h"

namespace engine {

class UiAnimation final {
 public:
  UiAnimation(std::string name, float length, bool loops)
      : name_(std::move(name)), length_(length), loops_(loops) {}

  const std::string& name() const { return name_; }
  // The widget rests as it stands now.
  void addTarget(Node& widget, PoseTracks tracks);

  void play(Callback<void()> onComplete);
  void stop();
  bool isPlaying() const { return playing_; }
  void advance(float seconds);
  void completeIfDue();

 private:
  struct Target {
    WeakRef<Node> widget;
    PoseTracks tracks;
    Vec2 position;
    Vec2 scale;
    float rotation = 0;
  };

  void pose() const;

  std::string name_;
  float length_;
  bool loops_;
  std::vector<Target> targets_;
  bool playing_ = false;
  float time_ = 0;
  Callback<void()> onComplete_;
};

}  // namespace engine
