/*
 * Plays particle effects from their files and judges them by the box around the drawn quads, the
 * number of particles and whether the system is still in the scene. Each system is created, placed
 * and added by show, time is moved on with step or advance, and drawn then composes the scene
 * afresh. Random numbers are fixed where two runs are compared, and broken files must give no
 * system and one reported problem.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Chance.h"
#include "engine/files/Files.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr const char* kBurst = "particles/smallstep.plist";
constexpr const char* kTrail = "particles/redTail.plist";
constexpr Vec2 kCentre{320, 480};

class Particles : public EngineTest {
 protected:
  static Ref<ParticleSystem> show(const std::string& file, Vec2 at = kCentre) {
    // The file has to load, as the result is used without a check.
    Ref<ParticleSystem> system = ParticleSystem::create(file);
    system->setPosition(at);
    scene().addChild(system);
    return system;
  }

  // The box around all that is drawn.
  static Rect drawn() {
    // Empty until the first corner is met, so the origin is not drawn into the box.
    std::optional<Rect> all;
    for (const Quad& quad : director().compose().quads()) {
      for (const Vertex& corner : quad) all = all ? all->united({corner.position}) : Rect{corner.position};
    }
    return all.value_or(Rect());
  }
};

TEST_F(Particles, EveryEffectShowsAtOnceInOneDrawCallAndEndsUnlessItLoops) {
  const auto play = [](const std::string& file) {
    const Ref<ParticleSystem> system = show(file);
    system->setRemovesWhenFinished(true);
    advance(0.2f);
    EXPECT_EQ(director().compose().drawCalls(), 1) << file;
    advance(3.3f);
    // Must be read before the scene is emptied, which takes the parent away from looping effects
    // as well. By now 0.2 + 3.3 = 3.5 seconds have passed, and an effect that has ended has
    // removed itself.
    const bool goesOn = system->parent() && system->particleCount() > 0;
    scene().removeAllChildren();
    return goesOn;
  };
  for (const std::string name :
       {"smallstep", "bigstep", "starBlast", "level_all_done", "starfly", "heartfly", "linesuccess", "play",
        "SelectedStars", "level1_star", "boom", "hair", "tip", "make_finish", "camera"}) {
    EXPECT_FALSE(play("particles/" + name + ".plist")) << name;
  }
  for (const std::string name : {"blueTail", "greenTail", "redTail", "yellowTail", "level1_background"}) {
    EXPECT_TRUE(play("particles/" + name + ".plist")) << name;
  }
  EXPECT_FALSE(play("Particle/starBlink.plist"));
  EXPECT_TRUE(play("Particle/bigfire.plist"));
}

TEST_F(Particles, RemovesItselfOnlyWhenAskedAndRestartsWhereItWasMoved) {
  const Ref<ParticleSystem> system = show(kBurst, {100, 100});
  advance(2);
  ASSERT_TRUE(system->isFinished());
  // It has finished but was not asked to remove itself, so it stays and can be restarted.
  ASSERT_TRUE(system->parent());

  system->setPosition({500, 800});
  system->restart();
  // Asked for after the first end, this must wait for the end of the second run.
  system->setRemovesWhenFinished(true);
  advance(0.2f);
  EXPECT_LT(distance(drawn().centre(), {500, 800}), 40);
  advance(2);
  EXPECT_FALSE(system->parent());
}

TEST_F(Particles, LeavesATrailWhenMovedButGoesWithItsParent) {
  const Ref<ParticleSystem> system = show(kTrail, {150, 480});
  advance(0.5f);
  system->setPosition({450, 480});
  // Gives the system time to spawn particles at its new place. The older ones stay where they were
  // born, so the box spans both places.
  step(2);
  const Rect trail = drawn();
  EXPECT_LT(trail.left(), 150);
  EXPECT_GT(trail.right(), 450);

  // Moving the parent carries old and new particles along, so the whole box shifts by 200.
  scene().setPosition({0, 200});
  EXPECT_NEAR(drawn().bottom(), trail.bottom() + 200, 0.01);
}

TEST_F(Particles, TakesItsSpreadAndSizesFromTheGameWithoutChangingOthers) {
  const auto boundsWith = [](const std::function<void(ParticleSystem&)>& change) {
    // The same seed for each run makes the boxes comparable: what differs comes from the change
    // alone.
    fixChance(7);
    change(*show("Particle/starBlink.plist"));
    advance(0.8f);
    const Rect bounds = drawn();
    scene().removeAllChildren();
    return bounds;
  };
  const Rect plain = boundsWith([](ParticleSystem&) {});
  // The spread is wider to the sides but has no height any more, so the box grows in one direction
  // and shrinks in the other.
  const Rect wide = boundsWith([](ParticleSystem& system) { system.setPositionVariance({280, 0}); });
  EXPECT_GT(wide.size.width, plain.size.width + 100);
  EXPECT_LT(wide.size.height, plain.size.height);
  EXPECT_GT(boundsWith([](ParticleSystem& system) { system.setStartSize(400); }).size.width,
            plain.size.width + 80);
  EXPECT_GT(boundsWith([](ParticleSystem& system) { system.setEndSize(400); }).size.width,
            plain.size.width + 80);
  // Run once more without a change, the effect must match the first box exactly; a setter that
  // wrote into data shared by systems of the same file would show here.
  EXPECT_EQ(boundsWith([](ParticleSystem&) {}), plain);
}

TEST_F(Particles, SpawningAllocatesNothing) {
  const Ref<ParticleSystem> trail = show(kTrail);
  const Ref<ParticleSystem> burst = show(kBurst);
  // One step before the count leaves out what the first frame sets up. Restarting the burst inside
  // the loop is counted and must reuse its memory.
  step();
  const size_t before = allocationsSoFar();
  for (int frame = 0; frame < 300; ++frame) {
    if (burst->isFinished()) burst->restart();
    director().step(kFrame);
  }
  EXPECT_EQ(allocationsSoFar(), before);
  // Without living particles the count above would prove nothing.
  EXPECT_GT(trail->particleCount(), 30);
}

TEST_F(Particles, ADamagedFileIsOneLineAndNoSystem) {
  const std::string good = files::read(kTrail).value();
  const auto replaced = [&](const std::string& from, const std::string& to) {
    // Works on a copy, so the damages do not add up. The text must occur in the file, as
    // std::string::replace throws when find comes back empty-handed.
    return std::string(good).replace(good.find(from), from.size(), to);
  };
  const auto withNumber = [&](const std::string& key, const std::string& number) {
    // Puts the key with its new number in front and renames the old key, whose value stays behind
    // it. For "count" this gives <key>count</key><real>1e9</real><key>other</key> and then the old
    // value, so the list remains well formed.
    return replaced("<key>" + key, "<key>" + key + "</key><real>" + number + "</real><key>other");
  };
  for (const std::string& text :
       {std::string(), good.substr(0, good.size() / 2), std::string("<plist><array/></plist>"),
        withNumber("count", "1e9"), withNumber("duration", "0"), withNumber("size", "nan"),
        withNumber("life", "1"), withNumber("pictures", "1"), replaced("sparkle_berry", "no_such_piece")}) {
    EXPECT_FALSE(ParticleSystem::create(writeFile("bad.plist", text)));
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("bad.plist")));
  }

  // The list itself can be read here, so the problem names the atlas that is not there.
  EXPECT_FALSE(ParticleSystem::create(writeFile("bad.plist", replaced("particles.atlas", "gone.atlas"))));
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("gone.atlas")));
  EXPECT_FALSE(ParticleSystem::create("particles/gone.plist"));
  EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("gone.plist")));
}

}  // namespace
}  // namespace engine
