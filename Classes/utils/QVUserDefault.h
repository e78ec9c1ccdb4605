// The settings file. Every write saves the whole file at once, so a value is on disk when the call returns,
// and the file is always the old one or the new one. Every access reads the file again, but keeps a copy of
// the last good one: a read that fails just now gives what the file holds, never a default in its place, and
// after a failed save the copy, newer than the file, stands until the next change saves it. A damaged file is
// set aside beside it, numbered so that none replaces another, and the copy or an empty file takes its place.
#pragma once

#include <functional>
#include <string>

#include "Classes/utils/QVXML.h"

namespace namespaceQV {

class QVUserDefault final : public QVXML {
 public:
  // The largest settings file that is read; a larger one counts as damaged.
  static constexpr std::size_t kFileLimit = std::size_t{4} << 20;

  // Null when the file can be neither read nor made. The game then goes on with what it sets in this run,
  // and leaves the file alone.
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

  // The sets that `writes` makes are saved in one write of the file: after a crash it holds all of them or
  // none. Reads within see them. A call within another joins the outer one.
  static void setTogether(const std::function<void()>& writes);

  // Deletes the file.
  static bool reset();
  static std::string getXMLFilePath();
};

}  // namespace namespaceQV

using namespaceQV::QVUserDefault;
