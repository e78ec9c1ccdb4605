// The armature files that are loaded. While a file is, its armature can be created and its loose pictures are
// the sprite frames "<id>.png". Where two files use one name, the one that was asked for later holds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {

struct ArmatureFile;
struct RigData;

class ArmatureLibrary {
 public:
  // Gets the finished fraction of the files asked for since it was last 1.
  using Progress = Callback<void(float fraction)>;

  // A file that is missing or damaged is logged, and false.
  bool load(const std::string& path);
  // Loads on the loader's threads, and reports once in a later `step`, also if the file fails or is unloaded.
  void loadInBackground(const std::string& path, Progress progress);

  // Its textures and frames go with the last instance. A file that is not loaded is ignored.
  void unload(const std::string& path);
  // Unloads everything, and forgets the loads under way.
  void clear();

  bool isLoaded(const std::string& path) const;
  // Empty when no loaded file has that armature.
  Ref<const RigData> find(const std::string& armature) const;

 private:
  struct Entry;
  struct Loading;

  Ref<Entry> addEntry(const std::string& path);
  void loadPicturesOnceAllAreRead(const Ref<Loading>& loading);
  void loadAtlases(const Ref<Loading>& loading);
  void finish(Loading& loading);
  void publishFrames() const;

  std::vector<Ref<Entry>> entries_;  // in the order in which they were asked for
  std::vector<Ref<Loading>> batch_;  // the background loads since progress was last 1
};

ArmatureLibrary& armatures();

}  // namespace engine
