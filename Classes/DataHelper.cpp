/*
 * Passes typed reads and writes on to the static functions of `QVUserDefault`, and keeps no state
 * of its own. `setData` finds the type that the `std::any` holds and goes through the matching
 * setter, so both ways of writing a value store it alike.
 */
#include "Classes/DataHelper.h"

#include "Classes/utils/QVUserDefault.h"

void DataHelper::setData(const std::string& key, const std::any& value) {
  // The pointer form of `any_cast` gives null unless the type matches exactly, and does not throw.
  // So at most one of these lines stores something: an int 5 goes to `setInt` and never to
  // `setDouble`, while a long matches none.
  if (const auto* number = std::any_cast<int>(&value)) setInt(key, *number);
  if (const auto* number = std::any_cast<float>(&value)) setFloat(key, *number);
  if (const auto* number = std::any_cast<double>(&value)) setDouble(key, *number);
  if (const auto* flag = std::any_cast<bool>(&value)) setBool(key, *flag);
  if (const auto* text = std::any_cast<std::string>(&value)) setString(key, *text);
  // A literal put into a `std::any` is held as `const char*`, so it arrives here and not in the
  // line above. A null pointer is skipped, as no `std::string` can be made from it.
  if (const auto* text = std::any_cast<const char*>(&value); text && *text) setString(key, *text);
}

void DataHelper::setInt(const std::string& key, int value) {
  QVUserDefault::setIntegerForKey(key.c_str(), value);
}

int DataHelper::getInt(const std::string& key, int defaultValue) {
  return QVUserDefault::getIntegerForKey(key.c_str(), defaultValue);
}

void DataHelper::setFloat(const std::string& key, float value) {
  QVUserDefault::setFloatForKey(key.c_str(), value);
}

float DataHelper::getFloat(const std::string& key, float defaultValue) {
  return QVUserDefault::getFloatForKey(key.c_str(), defaultValue);
}

void DataHelper::setDouble(const std::string& key, double value) {
  QVUserDefault::setDoubleForKey(key.c_str(), value);
}

double DataHelper::getDouble(const std::string& key, double defaultValue) {
  return QVUserDefault::getDoubleForKey(key.c_str(), defaultValue);
}

void DataHelper::setBool(const std::string& key, bool value) {
  QVUserDefault::setBoolForKey(key.c_str(), value);
}

bool DataHelper::getBool(const std::string& key, bool defaultValue) {
  return QVUserDefault::getBoolForKey(key.c_str(), defaultValue);
}

void DataHelper::setString(const std::string& key, const std::string& value) {
  QVUserDefault::setStringForKey(key.c_str(), value);
}

std::string DataHelper::getString(const std::string& key, const std::string& defaultValue) {
  return QVUserDefault::getStringForKey(key.c_str(), defaultValue);
}

void DataHelper::setTogether(const std::function<void()>& writes) {
  QVUserDefault::setTogether(writes);
}

bool DataHelper::reset() {
  return QVUserDefault::reset();
}
