/*
 * Casts skills through server messages or SpawnSkillEffect and checks how many effect instances
 * start, when their damage numbers appear and what remains afterwards. The fixture replaces the
 * sprite sets with ones of a known length, so the expected frames can be written down exactly.
 * RunToEnd then steps the effects alone until the pool is empty and reports when the first number
 * came. Further tests take away targets, actors, sprite sets, free slots or the whole zone while
 * effects are due. The last test uses the plain FightTest fixture, so it compares pictures drawn
 * with the sample game's own sets.
 */
#include "common/options.h"
#include "common/skills.h"
#include "fight_test.h"
#include "render/draw_lists.h"
#include "sample/server/visit.h"
#include "sample/writers/sprite_set.h"
#include "world/actors/cast_markers.h"
#include "world/effects/skill_effects.h"
#include "world/zone/atmosphere.h"
#include "world/zone/zone.h"

using sample::Hit;
using sample::OWN_ID;

namespace
{

constexpr int SET_FRAMES = 7;
constexpr int NEVER = -1;

// Every sprite set lasts SET_FRAMES, whatever the sample game's own look like.
class SkillEffects : public FightTest
{
protected:
    void SetUp() override
    {
        sample::SpriteSetWriter set(sample::EFFECT_CELLS);
        // Two frames lasting 3 and 4 add up to SET_FRAMES.
        set.PutSequence(0, {{.duration = 3}, {.duration = SET_FRAMES - 3}});
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "Data"))
            if (entry.path().extension() == ".cd6")
                sample::Save(entry.path(), set.File());
        // The base set-up runs after the files are replaced, so whatever it loads is already the
        // short set.
        FightTest::SetUp();
        g_iFrameTicks = 1;
    }

    void Cast(int skill, int level, const std::vector<Hit>& hits, int caster = OWN_ID, int radius = 12)
    {
        Receive(sample::SkillResult(caster, skill, level, here, radius, hits));
    }

    // Runs every instance to its end; returns the frame, counted from 1, on which the first number appeared.
    static int RunToEnd()
    {
        int firstNumber = NEVER;
        // A number left from before would be reported as frame 1, so callers that need the frame
        // clear the sprites first.
        for (int frame = 1; InUse(g_aSkillEffects) > 0; ++frame)
        {
            // Turns an effect that would run forever into a failed test instead of a hang.
            if (frame > 2000)
                throw std::runtime_error("an effect does not end");
            UpdateSkillEffects();
            if (firstNumber == NEVER && NumberCount() > 0)
                firstNumber = frame;
        }
        return firstNumber;
    }

    // The absent actor stands between the two slimes, so a skill that hits everyone must step over
    // it and still reach the second; that gives 2 numbers, not 3.
    const std::vector<Hit> both{{SLIME, 12}, {ABSENT, 99}, {OTHER_SLIME, 34}};
};

TEST_F(SkillEffects, EachCaseStartsItsInstancesAndLandsItsHitsOnTimeWithEffectsOnOrOff)
{
    constexpr int RANDOM_DELAY = -2;
    // A numberFrame written as a sum splits into the wait before the instance that carries the
    // hits and its own running time: skill 42 waits 28 frames and then plays its 7-frame set, so
    // its numbers appear on frame 35.
    const struct
    {
        std::vector<int> skills;
        int instances; // at level 3
        int numberFrame;
        int numbers;
    } cases[] = {
        {{18, 44, 51, 53, 54, 56, 58, 59}, 1, SET_FRAMES, 1},
        {{45, 47, 52, 57, 60}, 1, SET_FRAMES, 2},
        {{20, 63}, 1, NEVER, 0},
        {{41}, 3, 12 + 11, 1},
        {{42}, 15, 28 + SET_FRAMES, 2},
        {{43}, 1, 21, 1},
        {{46}, 3, 16 + 15, 1},
        {{48}, 49, RANDOM_DELAY, 2},
        {{49}, 15, 3 + SET_FRAMES, 2},
        {{50}, 16, 90 + 52, 2},
        {{55}, 3, 11, 2},
        {{0, 19, 40, 61, 99, 128, 65535}, 1, 2, 2},
        {{100}, 1, 1, 2},
    };
    for (const bool effects : {true, false})
        for (const auto& row : cases)
            for (const int skill : row.skills)
            {
                SCOPED_TRACE(testing::Message() << "skill " << skill << ", effects " << effects);
                g_bEnableParticle = effects;
                ClearSprites();
                Cast(skill, 3, both);
                EXPECT_EQ(InUse(g_aSkillEffects), row.instances);

                const int frame =
                    row.numberFrame == RANDOM_DELAY ? g_aSkillEffects[48].m_iDelay + SET_FRAMES : row.numberFrame;
                EXPECT_EQ(RunToEnd(), frame);
                EXPECT_EQ(NumberCount(), row.numbers);
                // With effects on, particles go together with numbers. With them off, just skills
                // 42, 44 and 54 still make some.
                EXPECT_EQ(ParticleCount() > 0, effects ? row.numbers > 0 : skill == 42 || skill == 44 || skill == 54);
            }
}

TEST_F(SkillEffects, ASkillThatNeedsATargetStartsNothingWithoutOne)
{
    for (const int skill : {18, 20, 41, 43, 44, 46, 49, 51, 53, 54, 56, 58, 59, 63})
    {
        Cast(skill, 3, {});
        // The first entry decides: an absent first target stops the skill even though the slime
        // after it is in view.
        Cast(skill, 3, {{ABSENT, 5}, {SLIME, 5}});
        EXPECT_EQ(InUse(g_aSkillEffects), 0) << skill;
    }
}

TEST_F(SkillEffects, EverySkillRunsToItsEndWhateverItIsGiven)
{
    const std::vector<HitTarget> targetLists[] = {{},
                                                  {{SLIME, 65535}},
                                                  {{ABSENT, 1}},
                                                  std::vector<HitTarget>(24, {SLIME, 1}),
                                                  std::vector<HitTarget>(24, {NO_ID, 1})};
    // The one requirement is that each run ends, since RunToEnd throws otherwise. The lists cover
    // no target, the largest damage, an absent actor and 24 entries with a real or an invalid id;
    // the casters are the own actor and none.
    for (u16 skill = 0; skill <= 255; ++skill)
        for (const auto& targets : targetLists)
            for (const u16 caster : {u16{OWN_ID}, NO_ID})
                for (const auto& [level, radius] : {std::pair<u16, u16>{0, 0}, {255, 65535}})
                {
                    ClearSprites();
                    SpawnSkillEffect({caster, skill, level, static_cast<u16>(here.x), radius, radius, targets});
                    RunToEnd();
                    g_pParticleSystem->Update(0, 0, {0, 1, 0});
                }
}

// A level beyond every skill's starts no more instances than the highest does, so the hits still ride on the last.
TEST_F(SkillEffects, ALevelBeyondEverySkillsStartsAsManyAsTheHighest)
{
    // The counts fit a level of 20 rather than 255. Skill 41 starts one instance per level, skill
    // 42 starts 3 * 20 + 6 = 66 and skill 50 starts 4 * 20 + 4 = 84; at level 3 the same sums give
    // 3, 15 and 16.
    for (const auto& [skill, count] : {std::pair{41, 20}, {46, 20}, {42, 66}, {50, 84}})
    {
        ClearSprites();
        Cast(skill, 255, {{SLIME, 12}});
        EXPECT_EQ(InUse(g_aSkillEffects), count) << skill;
        RunToEnd();
        EXPECT_EQ(NumberCount(), 1) << skill;
    }
}

// The marker of a cast at the ground is as wide as the skill's circle, which reaches no farther than the view.
TEST_F(SkillEffects, ACastsMarkerIsNoWiderThanTheView)
{
    for (const auto& [radius, kept] : {std::pair{65535, 250.0f}, {6, 6.0f}})
    {
        Receive(sample::BeginsCast(OWN_ID, PICK_GROUND_CELL, 0, here, radius, 1, 500));
        RunFrames();
        // The second cast replaces the marker of the first, so there is still one.
        ASSERT_EQ(CastMarkers().size(), 1u) << radius;
        EXPECT_EQ(CastMarkers()[0].m_fSize, kept) << radius;
    }
}

TEST_F(SkillEffects, EffectsOutliveTheirActors)
{
    for (int skill = 41; skill <= 60; ++skill)
        Cast(skill, 1, both);
    // One step puts the effects under way before their actors vanish; they must then finish
    // without landing a number.
    UpdateSkillEffects();
    ClearActors();
    EXPECT_EQ(RunToEnd(), NEVER);
}

// The new zone's first actor after the own one takes the slot that the first slime had.
TEST_F(SkillEffects, NothingOfTheZoneLeftLandsOnTheNext)
{
    constexpr int KEEPER = 40;
    constexpr int AT_MONSTER = 2;
    for (const int skill : {43, 44, 50, 57})
        Cast(skill, 3, both);
    Receive(sample::BeginsCast(OWN_ID, AT_MONSTER, SLIME, here, 0, 1, 500));
    RunFrames(3);
    ASSERT_FALSE(CastMarkers().empty());
    // Read before the zone changes, because the slime's record is gone afterwards.
    const int slimeSlot = SlotOf(Slime());

    // The silent server keeps the reload waiting, so that the test itself sends the message that
    // enters the new zone.
    server.silent = true;
    Receive(sample::ChangeMap(sample::ZoneNumber(1)));
    RunFrames();
    ASSERT_EQ(g_iClientScreen, SCREEN_WORLD_RELOAD_WAIT);
    Receive(sample::ReenterWorld(g_iZone, sample::StartPoint(1)));
    RunFrames();
    ASSERT_EQ(g_iClientScreen, SCREEN_IN_WORLD);
    const sample::Spot there{Truncate(OwnActor()->m_vPos.x), Truncate(OwnActor()->m_vPos.y)};
    Receive(sample::NpcAppears({.id = KEEPER, .name = "Keeper", .at = there + sample::Spot{6, 0}}));
    const Actor& keeper = *FindActor(KEEPER);
    // If the keeper sat elsewhere, a stray hit on the old slot would go unnoticed.
    ASSERT_EQ(SlotOf(keeper), slimeSlot);

    // Skill 50 lands its hits on frame 142 at level 3, so 200 frames outlast the moment when an
    // effect left over would have struck.
    for (int frame = 0; frame < 200; ++frame)
    {
        RunFrames();
        ASSERT_NE(keeper.m_iAction, ACTION_HURT) << frame;
        ASSERT_TRUE(g_aEffectDrawList.Empty()) << frame;
        ASSERT_TRUE(CastMarkers().empty()) << frame;
    }
    EXPECT_EQ(NumberCount(), 0);
    EXPECT_EQ(g_SceneMaterial, g_ZoneMaterial);
}

// Two large skills at their highest level need more instances than the pool holds: the second starts as many as fit,
// and the last of them shows its hits; a third finds no room at all.
TEST_F(SkillEffects, AFullPoolDropsTheRestOfASkillButNotItsHits)
{
    // This wants 66 instances and the next cast 84. The third cast brings 56, which must be
    // missing from the numbers shown.
    Cast(42, MAX_SKILL_LEVEL, {{SLIME, 12}});
    Cast(50, MAX_SKILL_LEVEL, {{OTHER_SLIME, 34}});
    Cast(5, 1, {{SLIME, 56}});
    ASSERT_EQ(InUse(g_aSkillEffects), MAX_SKILL_EFFECTS);
    RunToEnd();
    std::vector<int> shown;
    for (const auto& number : g_pDamageNumbers->Numbers())
        if (number.m_bInUse)
            shown.push_back(number.m_desc.m_iValue);
    // The slots of the numbers follow the order of landing, which is of no interest here.
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<int>{12, 34}));
}

TEST_F(SkillEffects, TheFlameRowRunsFromTheCasterOrElseFromTheTarget)
{
    const auto flameAt = [](int k) { return Vec2{g_aSkillEffects[k].m_vPos.x, g_aSkillEffects[k].m_vPos.y}; };
    const Vec2 slime{Slime().m_vPos.x, Slime().m_vPos.y};

    Cast(49, 1, {{OWN_ID, 5}}, SLIME);
    // The slime is the caster and the own actor the target, so the row leads from the slime
    // towards lower x.
    EXPECT_EQ(flameAt(3), (slime + Vec2{-12.5f, 0}));
    RunToEnd();
    Cast(49, 1, {{SLIME, 5}}, ABSENT);
    // With the caster absent the row starts at the target and runs the other way. RunToEnd above
    // has emptied the pool, so index 3 is again the fourth flame.
    EXPECT_EQ(flameAt(3), (slime + Vec2{12.5f, 0}));
}

TEST_F(SkillEffects, DropsLandOnTheGroundWithinTheRadius)
{
    // At level 0 the skill still starts 4 drops, and it needs no target.
    Cast(50, 0, {}, OWN_ID, 3);
    RunToEnd();
    // An offset of 3 along both axes is 4.24 long, so 4.5 leaves some room for a difference in
    // height. The slots keep their positions after the drops have ended.
    for (const SkillEffect& drop : std::span(g_aSkillEffects).first(4))
        EXPECT_LT(Length(drop.m_vPos - OwnActor()->m_vPos), 4.5f);
}

TEST_F(SkillEffects, AMissingSetDrawsNothingButStillLandsTheHit)
{
    std::filesystem::remove(folder.Path() / "Data/E_ChainLightning.cd6");
    std::filesystem::remove(folder.Path() / "Effect/E_HolyLight.txb");

    Cast(55, 1, std::vector<Hit>(24, {SLIME, 9}));
    UpdateSkillEffects();
    EXPECT_EQ(ParticleCount(), 0);
    RunToEnd();
    // One instance carries the whole list, so 24 hits on the same slime give 24 numbers.
    EXPECT_EQ(NumberCount(), 24);

    ClearSprites();
    Cast(18, 1, both);
    // With its set in place skill 18 lands on frame 7; without one there is nothing to wait for,
    // and the hit comes on the first frame.
    EXPECT_EQ(RunToEnd(), 1);
    EXPECT_TRUE(g_aEffectDrawList.Empty());
}

TEST_F(SkillEffects, TheSceneDimsWhileASpellRunsAndRecoversAfterIt)
{
    Cast(20, 1, both);
    RunFrames(2);
    // Skill 20 leaves the light of the scene alone, which makes it the counterexample to skill 43.
    EXPECT_EQ(g_SceneMaterial, g_ZoneMaterial);

    Cast(43, 1, both);
    RunFrames(21);
    EXPECT_NEAR(g_SceneMaterial.diffuse.g, g_ZoneMaterial.diffuse.g * 0.74f, 0.001f);
    // Dimming must leave the alpha as it is.
    EXPECT_EQ(g_SceneMaterial.ambient.a, g_ZoneMaterial.ambient.a);

    RunFrames(14);
    // The comparison is exact, so the zone's material has to be put back unchanged, without a
    // rounding remainder.
    EXPECT_EQ(g_SceneMaterial, g_ZoneMaterial);
}

using SkillLooks = FightTest;

// The pixels around the own character and the first slime that have turned much lighter.
int LitPixels(const std::vector<u32>& before, const std::vector<u32>& after)
{
    constexpr Rect STAGE{300, 150, 700, 350};
    // Adds red, green and blue. The top byte is not masked off, so it has to be the same in both
    // pictures to cancel out.
    const auto light = [](u32 pixel) { return (pixel >> 16) + (pixel >> 8 & 255) + (pixel & 255); };
    int count = 0;
    for (int i = 0; i < std::ssize(after); ++i)
        count += STAGE.Contains({i % PICTURE_WIDTH, i / PICTURE_WIDTH}) && light(after[i]) > light(before[i]) + 100;
    return count;
}

TEST_F(SkillLooks, EveryBehaviourLightsUpThePicture)
{
    // The second number is how many frames to run before the picture is taken, chosen per skill
    // because their effects peak at different times.
    const std::pair<int, int> skillsAndFrames[] = {{18, 20}, {20, 20}, {42, 22}, {47, 25}, {41, 14},
                                                   {43, 10}, {46, 16}, {50, 70}, {55, 9},  {5, 10}};
    RunFrames(120);
    // One picture serves the whole loop, so each skill has to be cleared away before the next
    // starts.
    const std::vector<u32> before = Picture();
    for (const auto& [skill, frames] : skillsAndFrames)
    {
        Receive(sample::SkillResult(OWN_ID, skill, 3, here, 12, {{SLIME, 12}, {OTHER_SLIME, 345}}));
        RunFrames(frames);
        SavePicture("skill-" + std::to_string(skill));
        EXPECT_GT(LitPixels(before, Picture()), 1000) << skill;

        // Cuts the effect off in the middle, so that neither its remaining instances nor hits
        // still to land brighten the next picture.
        g_aSkillEffects.fill({});
        ClearSprites();
    }
}

} // namespace
