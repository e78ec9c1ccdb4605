#include "Classes/utils/QVXML.h"

#include <tinyxml2.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

using namespace engine;
using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLUtil;

namespace namespaceQV {
namespace {

bool isXMLName(std::string_view key) {
  return !key.empty() && XMLUtil::IsNameStartChar(key.front()) &&
         std::ranges::all_of(key, XMLUtil::IsNameChar);
}

}  // namespace

bool QVXML::createXMLFile(const char* path, XMLDocument* doc) {
  if (!doc) {
    logAssert("XMLDocument point is NULL!");
    return false;
  }
  tinyxml2::XMLPrinter printer;
  doc->Print(&printer);
  return files::writeSafely(path, printer.CStr());
}

QVXML::Document QVXML::loadXMLFile(const char* path) {
  auto doc = std::make_unique<XMLDocument>();
  if (const auto bytes = files::tryRead(path)) {
    doc->Parse(bytes->data(), bytes->size());
  } else {
    logWarning("can not read xml file");
  }
  return doc;
}

bool QVXML::removeXMLFile(const char* path) {
  const bool removed = files::remove(path);
  if (!removed) logWarning("Error deleting file");
  return removed;
}

bool QVXML::isXMLFileExist(const char* path) {
  return files::tryRead(path).has_value();
}

bool QVXML::backupXMLFile(const char* source, const char* target) {
  if (isXMLFileExist(source)) return copyFile(source, target);
  logWarning("the source file is NOT exist!");
  return false;
}

bool QVXML::copyFile(const char* source, const char* target) {
  const auto bytes = files::tryRead(source);
  return bytes && files::writeSafely(target, *bytes);
}

void QVXML::addDefaultHeader(XMLDocument* doc) {
  if (doc) doc->InsertEndChild(doc->NewDeclaration(R"(xml version="1.0" encoding="UTF-8")"));
}

XMLElement* QVXML::getXMLNodeForKey(const char* path, const char* key, XMLElement** root, Document* doc) {
  *root = nullptr;
  if (!key) return nullptr;
  *doc = loadXMLFile(path);
  *root = (*doc)->RootElement();
  if (*root) return (*root)->FirstChildElement(key);
  logWarning("read root node error");
  return nullptr;
}

void QVXML::setValueForKey(const char* path, const char* key, const char* value) {
  if (!key || !value) return;
  if (!isXMLName(key)) return logProblem("the key \"%s\" is no XML name, and is not stored", key);

  XMLElement* root = nullptr;
  Document doc;
  getXMLNodeForKey(path, key, &root, &doc);
  if (!root) return logWarning("\"%s\" is not stored in %s", key, path);
  setValueInRoot(*root, key, value);
  createXMLFile(path, doc.get());
}

bool QVXML::setValueInRoot(XMLElement& root, const char* key, const char* value) {
  if (!isXMLName(key)) {
    logProblem("the key \"%s\" is no XML name, and is not stored", key);
    return false;
  }
  XMLElement* element = root.FirstChildElement(key);
  if (!element) element = root.InsertNewChildElement(key);
  element->SetText(value);
  return true;
}

}  // namespace namespaceQV
