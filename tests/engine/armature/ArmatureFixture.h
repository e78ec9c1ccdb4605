// The engine with the rigs of tests/fixtures/rigs as its resources.
#pragma once

#include <filesystem>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/files/Files.h"
#include "tests/support/EngineTest.h"

class ArmatureFixture : public EngineTest {
 protected:
  static constexpr const char* kHouse = "House.ExportJson";
  static constexpr const char* kShed = "Shed.ExportJson";

  ArmatureFixture() {
    // Swaps the last part of the baked directory's path, so "out/baked" becomes "out/fixtures".
    // EngineTest's constructor has run by then, so this is the directory that the tests see.
    engine::files::setResourceDirectory(std::filesystem::path(bakedResources()).replace_filename("fixtures"));
  }
};
