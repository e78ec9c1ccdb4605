// What a player does at the snack counter.
#pragma once

#include "Classes/levels/Level8.h"
#include "tests/autoplay/Gesture.h"

// What the customer's bubble shows, or last showed.
Level8::Food orderedFood(const Level8& level);
Level8::Food anotherFood(Level8::Food food);

Move tapMachine(std::string name, Level8& level, Level8::Food food);
// Empty until a food rests on the counter.
Move carryFoodToMouth(std::string name, const Level8& level);
