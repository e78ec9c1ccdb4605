// The analytics service: which screens are seen and what happens on them. Fire and forget.
#pragma once

#include <string>

class Analytics final {
 public:
  static Analytics* getInstance();

  void sendScreenEvent(const std::string& name);
  void sendEvent(const std::string& name, const std::string& value);
};
