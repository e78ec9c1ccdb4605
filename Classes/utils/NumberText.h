// Numbers as text, the same in every locale.
#pragma once

#include <optional>
#include <string>

// With six decimals, however large it is.
std::string formatDouble(double value);

// The number at the start of the text; empty when there is none.
std::optional<double> parseDouble(const std::string& text);

// The digits at the start of the text, or 0. What does not fit gives the nearest `int`.
int parseInt(const std::string& text);
