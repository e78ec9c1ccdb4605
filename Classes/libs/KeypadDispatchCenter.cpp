/*
 * Turns key events into calls on a list of delegates kept in order of registration. Press and
 * release both end in `onKey`, which lets the back key through to `keyBackClicked`; that walks the
 * list from its end until a delegate takes the key.
 */
#include "Classes/libs/KeypadDispatchCenter.h"

#include "Classes/libs/KeypadDelegate.h"
#include "engine/input/Input.h"

KeypadDispatchCenter::KeypadDispatchCenter() {
  logDebug("%s", "KeypadDispatchCenter");
  keyboardListener = input().listen(KeyListener{
      .onPressed = [this](Key key) { onKey("onKeyPressed", key); },
      .onReleased = [this](Key key) { onKey("onKeyReleased", key); },
  });
}

void KeypadDispatchCenter::addDelegate(Node* delegate) {
  if (delegate) delegates.push_back(refTo(delegate));
}

void KeypadDispatchCenter::removeDelegate(Node* delegate) {
  // Removes one entry, the oldest match, so a node that was added twice has to be removed twice.
  const auto found = std::ranges::find(delegates, delegate, [](const Ref<Node>& node) { return node.get(); });
  if (found != delegates.end()) delegates.erase(found);
}

void KeypadDispatchCenter::keyBackClicked() {
  // A copy, as a delegate may take layers off the stage.
  const std::vector<Ref<Node>> newestFirst(delegates.rbegin(), delegates.rend());
  for (const Ref<Node>& node : newestFirst) {
    auto* delegate = dynamic_cast<KeypadDelegate*>(node.get());
    // The copy keeps a node alive even if an earlier delegate in this walk unregistered it, but
    // such a node must not be asked any more.
    const bool isRegistered = std::ranges::find(delegates, node) != delegates.end();
    if (delegate && isRegistered && delegate->onBackKeyDown()) return;
  }
}

void KeypadDispatchCenter::onKey(const char* handler, Key key) {
  logDebug("%s %d %s", "KeypadDispatchCenter", static_cast<int>(key), handler);
  if (key == Key::Back) keyBackClicked();
}
