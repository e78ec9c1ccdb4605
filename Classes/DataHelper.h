// All that the game keeps between runs. A value is on disk when the call that sets it returns.
#pragma once

#include <functional>

#include "Classes/DataInterface.h"
#include "Classes/utils/SingleTon.h"

class DataHelper final : public SingleTon<DataHelper>, public DataInterface {
 public:
  void setData(const std::string& key, const std::any& value) override;

  void setInt(const std::string& key, int value) override;
  int getInt(const std::string& key, int defaultValue) override;
  void setFloat(const std::string& key, float value) override;
  float getFloat(const std::string& key, float defaultValue) override;
  void setDouble(const std::string& key, double value) override;
  double getDouble(const std::string& key, double defaultValue) override;
  void setBool(const std::string& key, bool value) override;
  bool getBool(const std::string& key, bool defaultValue) override;
  void setString(const std::string& key, const std::string& value) override;
  std::string getString(const std::string& key, const std::string& defaultValue) override;

  // Saves every value that `writes` sets in one write of the file, so that no crash can keep some of them
  // without the others. Reads within see them.
  void setTogether(const std::function<void()>& writes);

  // Deletes the settings file, so that every key reads its default.
  bool reset();
};
