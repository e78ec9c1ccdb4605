#include "Classes/utils/QVUserDefault.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "Classes/utils/NumberText.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/files/Files.h"

using namespace engine;

namespace namespaceQV {
namespace {

constexpr const char* kFileName = "QVUserDefault.xml";
constexpr const char* kRootName = "QVUserDefaultRoot";
constexpr const char* kDamagedSuffix = ".damaged";

// How the copy in memory stands to the file.
enum class Copy {
  None,     // nothing was read yet
  Blind,    // the file is there, but could never be read: what the game sets stays in memory
  Saved,    // the same as the file
  Unsaved,  // newer than the file, whose last save failed; the next change saves it whole
};

struct Memory {
  std::string text;
  Copy copy = Copy::None;
  std::optional<std::string> batch;  // the text of an open `setTogether`, as it grows
  bool warned = false;
  std::optional<QVUserDefault> instance;
};

Memory& memory() {
  return processWide<Memory>();
}

std::string print(const tinyxml2::XMLDocument& doc) {
  tinyxml2::XMLPrinter printer;
  doc.Print(&printer);
  return printer.CStr();
}

std::string emptyText() {
  tinyxml2::XMLDocument doc;
  QVXML::addDefaultHeader(&doc);
  doc.InsertEndChild(doc.NewElement(kRootName));
  return print(doc);
}

bool hasRoot(const std::string& bytes) {
  tinyxml2::XMLDocument doc;
  return doc.Parse(bytes.data(), bytes.size()) == tinyxml2::XML_SUCCESS && doc.RootElement();
}

// A store that the device lets down says so once in a run, however often the game asks it.
void warnOnce(const std::string& line) {
  if (!std::exchange(memory().warned, true)) logWarning("%s", line.c_str());
}

void save(std::string text) {
  Memory& state = memory();
  state.text = std::move(text);
  if (state.copy == Copy::Blind) return;
  const std::string path = QVUserDefault::getXMLFilePath();
  if (files::tryWriteSafely(path, state.text)) {
    state.copy = Copy::Saved;
    return;
  }
  state.copy = Copy::Unsaved;
  warnOnce(formatText("cannot save %s: %s; the game goes on, and saves again at the next change",
                      path.c_str(), std::strerror(errno)));
}

// It may still hold all of the player's progress, so it is never written over while it cannot be read.
void keepOffTheFile(const std::string& path, const std::string& why) {
  Memory& state = memory();
  const char* goingOn = state.copy == Copy::Saved
                            ? "the game goes on with what it read before"
                            : "the game goes on, and leaves it alone until it can be read";
  if (state.copy == Copy::None) state.copy = Copy::Blind;
  if (state.text.empty()) state.text = emptyText();
  warnOnce(formatText("cannot read %s: %s; %s", path.c_str(), why.c_str(), goingOn));
}

void startAfresh(const std::string& path, const std::string& why) {
  const std::optional<std::string> kept = files::setAside(path, kDamagedSuffix);
  if (!kept) return keepOffTheFile(path, why + ", and it cannot be set aside");
  logWarning("the settings file is damaged (%s), and is kept as %s", why.c_str(), kept->c_str());
  // Damaged after it was read in this run, it is replaced by that read; otherwise the game starts afresh.
  Memory& state = memory();
  const bool hasCopy = state.copy == Copy::Saved;
  state.copy = Copy::None;
  save(hasCopy ? state.text : emptyText());
}

// The settings as they stand: read from the file, or the copy of its last good read when it cannot be read.
const std::string& current() {
  Memory& state = memory();
  if (state.batch) return *state.batch;
  if (state.copy == Copy::Unsaved) return state.text;

  const std::string path = QVUserDefault::getXMLFilePath();
  const std::optional<std::string> bytes = files::tryRead(path, QVUserDefault::kFileLimit);
  const int reason = errno;
  if (bytes && hasRoot(*bytes)) {
    state.text = *bytes;
    state.copy = Copy::Saved;
  } else if (bytes) {
    startAfresh(path, "it holds no settings");
  } else if (reason == EINVAL || reason == EFBIG) {
    startAfresh(path, files::readFailure(reason));
  } else if (reason == ENOENT) {
    state.copy = Copy::None;
    save(emptyText());
  } else {
    keepOffTheFile(path, std::strerror(reason));
  }
  return state.text;
}

std::optional<std::string> storedText(const char* key) {
  if (!key) return std::nullopt;
  tinyxml2::XMLDocument doc;
  doc.Parse(current().c_str());
  const tinyxml2::XMLElement* root = doc.RootElement();
  const tinyxml2::XMLElement* element = root ? root->FirstChildElement(key) : nullptr;
  if (!element || !element->GetText()) return std::nullopt;
  return element->GetText();
}

void store(const char* key, const std::string& value) {
  if (!key) return;
  tinyxml2::XMLDocument doc;
  doc.Parse(current().c_str());
  tinyxml2::XMLElement* root = doc.RootElement();
  if (!root || !QVXML::setValueInRoot(*root, key, value.c_str())) return;
  Memory& state = memory();
  if (state.batch) {
    *state.batch = print(doc);
  } else {
    save(print(doc));
  }
}

}  // namespace

QVUserDefault* QVUserDefault::getInstance() {
  current();
  Memory& state = memory();
  if (state.copy == Copy::Blind) return nullptr;
  if (state.copy == Copy::Unsaved && !files::exists(getXMLFilePath())) return nullptr;
  if (!state.instance) state.instance.emplace();
  return &*state.instance;
}

void QVUserDefault::destroy() {
  memory().instance.reset();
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
  store(key, value);
}

void QVUserDefault::setTogether(const std::function<void()>& writes) {
  Memory& state = memory();
  if (state.batch) return writes();
  // The copy in memory stays as it is until the batch is saved.
  state.batch = current();
  writes();
  std::string after = *std::exchange(state.batch, std::nullopt);
  if (after != state.text) save(std::move(after));
}

bool QVUserDefault::reset() {
  current();
  const bool removed = removeXMLFile(getXMLFilePath().c_str());
  Memory& state = memory();
  state.text.clear();
  state.copy = Copy::None;
  return removed;
}

std::string QVUserDefault::getXMLFilePath() {
  return files::writableDirectory() + kFileName;
}

}  // namespace namespaceQV
