// The base of everything modal: a full-screen colour that swallows touches while it is visible. It stands on
// `BackStack` from its `init` until it closes.
#pragma once

#include "Classes/EngineApi.h"

class CoverLayer : public ColorLayer {
 public:
  static constexpr Color DEFAULT_COLOR{0, 0, 0, 204};

  static Ref<CoverLayer> create() { return make<CoverLayer>(); }
  static Ref<CoverLayer> create(Color color);

  ~CoverLayer() override;

  bool init() override { return initWithColor(DEFAULT_COLOR); }
  bool initWithColor(Color color);

  // Runs when the cover has closed, a frame before it leaves its parent.
  void setCloseCallback(Callback<void(CoverLayer*)> callback) { closeCallback = std::move(callback); }

  // Does nothing while another cover stands above this one.
  void closeCoverLayer(Node* sender = nullptr);
  // Closes now, or else as soon as the covers above it have gone. `closed` runs after the close callback.
  void closeWhenTopmost(const Callback<void()>& closed = {});

 private:
  bool isTopmost() const;

  Callback<void(CoverLayer*)> closeCallback;
  ListenerHandle touchListener;
  bool isClosed = false;
};
