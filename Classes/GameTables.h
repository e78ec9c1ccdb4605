// The files that each scene loads, and the tips that Ivy speaks. Levels are listed by index, from 0.
#pragma once

#include <array>
#include <string>
#include <vector>

constexpr int kLevelCount = 8;
constexpr int kTipSlots = 10;

// Armature files, in the order in which the preloading scene loads them.
struct LevelResourceLists {
  std::vector<std::string> home;
  std::vector<std::string> map;
  std::array<std::vector<std::string>, kLevelCount> levels;
  std::vector<std::string> secondLevel5;
};

// A level's first clip tells its story, the second says what to do. A slot without a clip is empty.
struct LevelTipVoices {
  std::array<std::string, kTipSlots> part1;
  std::array<std::string, kTipSlots> part2;
  std::array<std::string, kLevelCount> part3;
};

extern const LevelResourceLists LEVEL_RESOURCE_LISTS;
extern const LevelTipVoices LEVEL_TIP_VOICES;
extern const std::array<std::string, kTipSlots> LEVEL_TIP_TEXTS;
