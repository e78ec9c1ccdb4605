#include "Classes/utils/QVUserDefault.h"

#include <tinyxml2.h>

#include <cerrno>
#include <optional>

#include "Classes/utils/NumberText.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"

using namespace engine;

namespace namespaceQV {
namespace {

constexpr const char* kFileName = "QVUserDefault.xml";
constexpr const char* kRootName = "QVUserDefaultRoot";
constexpr const char* kDamagedSuffix = ".damaged";

std::optional<QVUserDefault> instance;

bool createEmptyFile(const std::string& path) {
  tinyxml2::XMLDocument doc;
  QVXML::addDefaultHeader(&doc);
  doc.InsertEndChild(doc.NewElement(kRootName));
  return QVXML::createXMLFile(path.c_str(), &doc);
}

bool hasRoot(const std::string& bytes) {
  tinyxml2::XMLDocument doc;
  return doc.Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS && doc.RootElement();
}

bool prepareFile(const std::string& path) {
  const auto bytes = files::tryRead(path);
  // A file that cannot be read just now may still hold all of the player's progress.
  if (!bytes) return errno == ENOENT && createEmptyFile(path);
  if (hasRoot(*bytes)) return true;

  const std::string copy = path + kDamagedSuffix;
  if (!files::writeSafely(copy, *bytes)) return false;
  logWarning("the settings file is damaged, and is kept as %s", copy.c_str());
  return createEmptyFile(path);
}

std::string preparedPath() {
  std::string path = QVUserDefault::getXMLFilePath();
  prepareFile(path);
  return path;
}

std::optional<std::string> storedText(const char* key) {
  tinyxml2::XMLElement* root = nullptr;
  QVXML::Document doc;
  const tinyxml2::XMLElement* element = QVXML::getXMLNodeForKey(preparedPath().c_str(), key, &root, &doc);
  if (!element || !element->GetText()) return std::nullopt;
  return element->GetText();
}

}  // namespace

QVUserDefault* QVUserDefault::getInstance() {
  if (!prepareFile(getXMLFilePath())) return nullptr;
  if (!instance) instance.emplace();
  return &*instance;
}

void QVUserDefault::destroy() {
  instance.reset();
}

bool QVUserDefault::getBoolForKey(const char* key, bool defaultValue) {
  const auto text = storedText(key);
  return text ? *text == "true" : defaultValue;
}

int QVUserDefault::getIntegerForKey(const char* key, int defaultValue) {
  const auto text = storedText(key);
  return text ? parseInt(*text) : defaultValue;
}

float QVUserDefault::getFloatForKey(const char* key, float defaultValue) {
  return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double QVUserDefault::getDoubleForKey(const char* key, double defaultValue) {
  const auto text = storedText(key);
  return text ? parseDouble(*text).value_or(0) : defaultValue;
}

std::string QVUserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
  return storedText(key).value_or(defaultValue);
}

void QVUserDefault::setBoolForKey(const char* key, bool value) {
  setStringForKey(key, value ? "true" : "false");
}

void QVUserDefault::setIntegerForKey(const char* key, int value) {
  setStringForKey(key, std::to_string(value));
}

void QVUserDefault::setFloatForKey(const char* key, float value) {
  setDoubleForKey(key, value);
}

void QVUserDefault::setDoubleForKey(const char* key, double value) {
  setStringForKey(key, formatDouble(value));
}

void QVUserDefault::setStringForKey(const char* key, const std::string& value) {
  setValueForKey(preparedPath().c_str(), key, value.c_str());
}

bool QVUserDefault::reset() {
  return removeXMLFile(preparedPath().c_str());
}

std::string QVUserDefault::getXMLFilePath() {
  return files::writableDirectory() + kFileName;
}

}  // namespace namespaceQV
