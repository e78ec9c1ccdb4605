// The fixture of every test that needs the engine: an empty running scene on the null back ends, the baked
// resources, an empty writable directory, fixed chance, and the log.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "tests/support/Sandbox.h"

// A test fails if it leaves a logged problem that it has not taken with `takeProblems()`.
class EngineTest : public testing::Test, public Sandbox {
 protected:
  ~EngineTest() override { EXPECT_THAT(takeProblems(), testing::IsEmpty()); }
};
