/*
 * Builds particle systems from short JSON templates, advances time and checks how long they count
 * as alive and where their particles are. Emission follows elapsed time, or the distance travelled
 * where a rate per distance is given, so the expected counts and positions can be worked out from
 * the numbers in each template.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/EngineTest.h"

namespace engine
{
namespace
{

class ParticleSystemTest : public EngineTest
{
protected:
    static Handle<ParticleSystem> Play(std::string_view packed)
    {
        return Instantiate(Templates::Build(Json::Parse(packed)))->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, IsAliveFromActivationUntilTheLastParticleOfItsChildren)
{
    const auto system = Play(R"({"name": "Fx", "components": {"ParticleSystem": {"burst": 2, "lifetime": 0.1}},
        "children": [{"name": "Late", "components": {"ParticleSystem": {"delay": 0.5, "burst": 1, "lifetime": 0.5}}}]})");
    // The parent's particles end after 0.1 s and the child's after 0.5 + 0.5 = 1 s, so at 0.9 s
    // the system is alive through its child and at 1.1 s no longer. The second pass shows that
    // switching the object off and on starts it afresh.
    for (int use = 0; use < 2; ++use)
    {
        EXPECT_TRUE(system->IsAlive());
        RunFor(0.9f);
        EXPECT_FALSE(system->IsAlive(ParticleSystem::Reach::Alone));
        EXPECT_TRUE(system->IsAlive());
        RunFor(0.2f);
        EXPECT_FALSE(system->IsAlive());
        system->GetObject().SetActive(false);
        system->GetObject().SetActive(true);
    }
}

TEST_F(ParticleSystemTest, SimulatingLaysAnEvenStreamThatDiesOutOnceStopped)
{
    const auto system = Play(R"({"name": "Laser", "components": {"ParticleSystem":
        {"looping": true, "rate": 20, "speed": 10, "lifetime": 0.5, "direction": [0, 0, 1]}}})");
    system->Simulate(1.01f);
    // Simulate leaves the system paused, so these frames must not move anything.
    Step(5);
    const auto particles = system->Particles();
    ASSERT_EQ(particles.size(), 10u);
    for (size_t i = 0; i < particles.size(); ++i)
        EXPECT_NEAR(particles[i].position.z, 4.6f - 0.5f * static_cast<float>(i), 1e-2);

    system->Play();
    // Stopping ends the emission but lets living particles finish their 0.5 s.
    system->Stop();
    EXPECT_TRUE(system->IsAlive());
    RunFor(0.6f);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayAlongTheWayTravelled)
{
    const auto system = Play(R"({"name": "Wake", "components": {"ParticleSystem":
        {"looping": true, "space": "World", "ratePerDistance": 1}}})");
    // Gives the system a frame at its starting place, from which the distance is then measured.
    Step();
    system->GetTransform().SetPosition({3.5f, 0, 0});
    Step();
    // Moving 3.5 units at one particle per unit leaves three, at x = 1, 2 and 3; they stay there
    // while the system moves on.
    ASSERT_EQ(system->Particles().size(), 3u);
    EXPECT_NEAR(system->Particles()[0].position.x, 1, 1e-4);
    system->GetTransform().SetPosition({100, 0, 0});
    Step();
    // A jump of 96.5 units within one frame adds no particles, rather than 96 of them.
    EXPECT_EQ(system->Particles().size(), 3u);
}

} // namespace
} // namespace engine
