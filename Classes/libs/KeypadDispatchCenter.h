// Offers the back key to the registered layers, newest first: once on its press, and again on its release.
#pragma once

#include <vector>

#include "Classes/EngineApi.h"
#include "Classes/utils/SingleTon.h"

class KeypadDispatchCenter final : public SingleTon<KeypadDispatchCenter> {
 public:
  KeypadDispatchCenter();

  // Keeps the node alive while it is registered. One that is no `KeypadDelegate` is never asked.
  void addDelegate(Node* delegate);
  void removeDelegate(Node* delegate);

  void keyBackClicked();
  void keyMenuClicked() {}

 private:
  void onKey(const char* handler, Key key);

  std::vector<Ref<Node>> delegates;
  Subscription keyboardListener;
};
