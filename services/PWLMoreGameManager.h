// Opens the device's more-games page.
#pragma once

#include <map>
#include <string>

// How a screen would like the page to come in. The device has the last word.
using MoreGameAnimationType = int;

class PWLMoreGameManager final {
 public:
  static PWLMoreGameManager* getInstance();

  void show(MoreGameAnimationType animation, const std::map<std::string, std::string>* parameters);
};
