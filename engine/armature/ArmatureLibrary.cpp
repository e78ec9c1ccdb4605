/*
 * Loads armature files at once or in the background, and finds rigs by armature name. `entries_`
 * holds one entry per path, oldest request first, and a later entry wins over an earlier one. A
 * background load first reads its file and atlas indexes, then waits until the whole batch is read
 * before its pictures load, and ends in `finish`, which fills the entry, publishes the frames and
 * reports progress. It holds its entry weakly, so a load whose entry is gone stores nothing.
 */
#include "engine/armature/ArmatureLibrary.h"

#include <utility>

#include "engine/armature/ArmatureFile.h"
#include "engine/core/Loader.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"

namespace engine {

struct ArmatureLibrary::Entry {
  std::string path;
  Ref<const ArmatureFile> file;  // empty while it loads, and if it failed
};

struct ArmatureLibrary::Loading {
  WeakRef<Entry> entry;  // gone if the file is unloaded meanwhile
  Progress progress;
  Ref<ArmatureFile> file;
  std::vector<Ref<const Atlas::Index>> indexes;  // of the file's atlases
  bool read = false;
  bool picturesAsked = false;
  size_t atlasesDue = 0;
  bool finished = false;
};

bool ArmatureLibrary::load(const std::string& path) {
  const Ref<ArmatureFile> file = ArmatureFile::read(path);
  if (!file) return false;
  // Writes in place, so `atlases` must already have one slot for each path.
  std::ranges::transform(file->atlasPaths, file->atlases.begin(), &Atlas::load);
  if (!file->bindPictures()) return false;
  // Reached only after everything has succeeded, so a failed load leaves an earlier one of the
  // same path in force.
  addEntry(path)->file = file;
  publishFrames();
  return true;
}

void ArmatureLibrary::loadInBackground(const std::string& path, Progress progress) {
  // The entry is made at the request, so the order of asking decides which file wins, whichever is
  // read first.
  const auto loading = std::make_shared<Loading>(Loading{addEntry(path), std::move(progress)});
  batch_.push_back(loading);
  loader::run(
      [loading, path] {
        loading->file = ArmatureFile::read(path);
        if (!loading->file) return;
        std::ranges::transform(loading->file->atlasPaths, std::back_inserter(loading->indexes),
                               &Atlas::readIndex);
      },
      [this, loading] {
        loading->read = true;
        loadPicturesOnceAllAreRead(loading);
      },
      loader::kFindingWork + byFileSize(path));
}

void ArmatureLibrary::unload(const std::string& path) {
  // Erasing the entry also expires the `WeakRef` of a load under way. The files that remain then
  // add their frames again, for names that they shared with this one.
  if (std::erase_if(entries_, [&](const Ref<Entry>& entry) { return entry->path == path; }) > 0)
    publishFrames();
}

void ArmatureLibrary::clear() {
  entries_.clear();
  batch_.clear();
}

bool ArmatureLibrary::isLoaded(const std::string& path) const {
  return std::ranges::any_of(entries_,
                             [&](const Ref<Entry>& entry) { return entry->file && entry->path == path; });
}

Ref<const RigData> ArmatureLibrary::find(const std::string& armature) const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    const Ref<const ArmatureFile>& file = (*entry)->file;
    // Shares ownership of the whole file while pointing at one rig in it, so the nested rigs stay
    // valid too.
    if (file && file->armature && file->armature->name == armature) return {file, file->armature};
  }
  return nullptr;
}

// A file that is asked for again moves to the end, and serves as it is until it has been read anew.
Ref<ArmatureLibrary::Entry> ArmatureLibrary::addEntry(const std::string& path) {
  const auto known = std::ranges::find(entries_, path, &Entry::path);
  if (known == entries_.end()) return entries_.emplace_back(std::make_shared<Entry>(Entry{path}));
  // Asking for A again turns A, B, C into B, C, A.
  std::rotate(known, known + 1, entries_.end());
  return entries_.back();
}

// Only then does the loader know all the pictures, and so can start the largest first. One that started
// late would keep the whole batch waiting.
void ArmatureLibrary::loadPicturesOnceAllAreRead(const Ref<Loading>& loading) {
  // Collected first, because `loadAtlases` can finish a file at once, and that may clear `batch_`.
  std::vector<Ref<Loading>> due;
  // Dropped by `clear`, so it has no batch to wait for.
  if (std::ranges::count(batch_, loading) == 0) {
    due.push_back(loading);
  } else if (std::ranges::all_of(batch_, &Loading::read)) {
    for (const Ref<Loading>& each : batch_) {
      if (!std::exchange(each->picturesAsked, true)) due.push_back(each);
    }
  }
  for (const Ref<Loading>& each : due) loadAtlases(each);
}

void ArmatureLibrary::loadAtlases(const Ref<Loading>& loading) {
  // A file that failed or was unloaded stays at 0 and finishes at once, so that the batch still
  // completes.
  if (loading->file && !loading->entry.expired()) loading->atlasesDue = loading->file->atlases.size();
  const size_t count = loading->atlasesDue;
  if (count == 0) return finish(*loading);
  for (size_t i = 0; i < count; ++i) {
    Atlas::loadPages(loading->file->atlasPaths[i], loading->indexes[i], [this, loading, i](Ref<Atlas> atlas) {
      // Atlases are referred to by index, so each goes to its own slot, whatever the order of
      // arrival.
      loading->file->atlases[i] = std::move(atlas);
      if (--loading->atlasesDue == 0) finish(*loading);
    });
  }
}

void ArmatureLibrary::finish(Loading& loading) {
  const Ref<ArmatureFile> file = std::move(loading.file);
  if (const Ref<Entry> entry = loading.entry.lock(); entry && file && file->bindPictures()) {
    entry->file = file;
    publishFrames();
  }
  if (std::ranges::count(batch_, &loading, &Ref<Loading>::get) == 0) return;

  loading.finished = true;
  const auto finished = static_cast<size_t>(std::ranges::count(batch_, true, &Loading::finished));
  const float fraction = static_cast<float>(finished) / static_cast<float>(batch_.size());
  // Cleared before the report, so that a load asked for in the callback starts a new batch. Four
  // files report 0.25, 0.5, 0.75 and 1. The caller's `Ref` keeps `loading` alive past this.
  if (finished == batch_.size()) batch_.clear();
  loading.progress(fraction);
}

void ArmatureLibrary::publishFrames() const {
  // Oldest first, so that the file asked for last also adds its frames last.
  for (const Ref<Entry>& entry : entries_) {
    if (!entry->file) continue;
    for (const size_t atlas : entry->file->frameAtlases) {
      for (const auto& [id, frame] : entry->file->atlases[atlas]->pieces) frames().add(id + ".png", frame);
    }
  }
}

ArmatureLibrary& armatures() {
  return processWide<ArmatureLibrary>();
}

}  // namespace engine
