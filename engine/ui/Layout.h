// The root of the widgets of a layout file, and the owner of that file's named animations. It covers the
// visible area, and is anchored at its bottom left.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class UiAnimation;

class Layout final : public Widget {
 public:
  // Empty, and logged, when the file or anything that it needs is missing or damaged; only a missing font
  // leaves just its texts blank.
  static Ref<Layout> load(const std::string& file);

  Layout();
  ~Layout() override;

  std::string_view description() const override { return "Layout"; }

  void addAnimation(std::unique_ptr<UiAnimation> animation);
  bool hasAnimation(const std::string& name) const;
  // Takes the animation's first pose at once, and runs it while the layout is on stage. One that the file
  // loops never completes. An unknown name is logged.
  void play(const std::string& name, Callback<void()> onComplete = {});
  // Leaves the widgets as they are, and does not complete.
  void stop(const std::string& name);
  bool isPlaying(const std::string& name) const;

 protected:
  void tick(float seconds) override;

 private:
  UiAnimation* findAnimation(const std::string& name) const;

  std::vector<std::unique_ptr<UiAnimation>> animations_;
};

}  // namespace engine
