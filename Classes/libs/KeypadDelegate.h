// Something that can take the back key.
#pragma once

class KeypadDelegate {
 public:
  // True takes the key, so that no older delegate is asked.
  virtual bool onBackKeyDown() { return false; }

 protected:
  ~KeypadDelegate() = default;
};
