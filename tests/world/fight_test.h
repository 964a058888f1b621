/*
 * Gives fight tests a world where the own character and two slimes stand ready, with helpers that
 * count the records in use in a pool. SetUp ends by emptying the sprite pools, so what a test
 * counts there comes from its own steps.
 */
#pragma once

#include "render/damage_numbers.h"
#include "render/particle_system.h"
#include "support/client_test.h"
#include "world/actors/actor.h"

#include <algorithm>

// The own character faces two slimes.
class FightTest : public WorldTest
{
protected:
    static constexpr int SLIME = 30;
    static constexpr int OTHER_SLIME = 31;
    static constexpr int ABSENT = 77;

    void SetUp() override
    {
        // Has to come first, since the lines below read the own actor's position.
        WorldTest::SetUp();
        here = {Truncate(OwnActor()->m_vPos.x), Truncate(OwnActor()->m_vPos.y)};
        Receive(sample::MonsterAppears({.id = SLIME, .at = here + sample::Spot{14, 0}, .model = sample::GREEN_SLIME}));
        Receive(
            sample::MonsterAppears({.id = OTHER_SLIME, .at = here + sample::Spot{8, 9}, .model = sample::BLUE_SLIME}));
        RunFrames(2);
        ClearSprites();
    }

    // Looks the id up at each call and dereferences the result. A test in which the slime leaves
    // must take its reference beforehand.
    static Actor& Slime() { return *FindActor(SLIME); }

    static void ClearSprites()
    {
        g_pParticleSystem->Clear();
        g_pDamageNumbers->Clear();
    }

    template <typename Pool>
    static int InUse(const Pool& pool)
    {
        return static_cast<int>(std::ranges::count_if(pool, [](const auto& record) { return record.m_bInUse; }));
    }

    static int ParticleCount() { return InUse(g_pParticleSystem->Particles()); }
    static int NumberCount() { return InUse(g_pDamageNumbers->Numbers()); }
    // Reads the first record whether or not it is in use, so NumberCount has to be checked before.
    static const DamageNumberDesc& FirstNumber() { return g_pDamageNumbers->Numbers()[0].m_desc; }

    sample::Spot here;
};
