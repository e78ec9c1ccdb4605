// XML files that hold one value in each child of their root. All paths are full paths.
#pragma once

#include <memory>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace namespaceQV {

class QVXML {
 public:
  using Document = std::unique_ptr<tinyxml2::XMLDocument>;

  // Whatever happens meanwhile, the file is the old one or the new one.
  static bool createXMLFile(const char* path, tinyxml2::XMLDocument* doc);
  // A file that cannot be read or parsed gives a document without a root.
  static Document loadXMLFile(const char* path);
  static bool removeXMLFile(const char* path);
  static bool isXMLFileExist(const char* path);
  static bool backupXMLFile(const char* source, const char* target);
  static bool copyFile(const char* source, const char* target);

  static void addDefaultHeader(tinyxml2::XMLDocument* doc);

  // Loads the file into `doc`, which owns both the result and `root`.
  static tinyxml2::XMLElement* getXMLNodeForKey(const char* path, const char* key,
                                                tinyxml2::XMLElement** root, Document* doc);
  // Leaves the file alone when it has no root, or when the key is no XML name.
  static void setValueForKey(const char* path, const char* key, const char* value);
  // The same within a document: false, and logged, when the key is no XML name.
  static bool setValueInRoot(tinyxml2::XMLElement& root, const char* key, const char* value);
};

}  // namespace namespaceQV

using namespaceQV::QVXML;
