// The settings file. There is no cache: every read parses it, and every write saves it. Each access first
// replaces a missing file, or a damaged one, which is kept beside it.
#pragma once

#include <string>

#include "Classes/utils/QVXML.h"

namespace namespaceQV {

class QVUserDefault final : public QVXML {
 public:
  // Null when there is no usable file and none can be made. Reads then give their defaults.
  static QVUserDefault* getInstance();
  static void destroy();

  static bool getBoolForKey(const char* key, bool defaultValue);
  static int getIntegerForKey(const char* key, int defaultValue);
  static float getFloatForKey(const char* key, float defaultValue);
  static double getDoubleForKey(const char* key, double defaultValue);
  static std::string getStringForKey(const char* key, const std::string& defaultValue);

  static void setBoolForKey(const char* key, bool value);
  static void setIntegerForKey(const char* key, int value);
  static void setFloatForKey(const char* key, float value);
  static void setDoubleForKey(const char* key, double value);
  static void setStringForKey(const char* key, const std::string& value);

  // Deletes the file.
  static bool reset();
  static std::string getXMLFilePath();
};

}  // namespace namespaceQV

using namespaceQV::QVUserDefault;
