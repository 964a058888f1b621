#pragma once

#include "sample/server/visit.h"
#include "support/login_test.h"

// For tests that take the player through a crowded world, from map to map and out again. The zones are the sample
// game's first and second.
class TourTest : public LoginTest
{
protected:
    static constexpr int CROWD_SIZE = 30;

    // Where a member of the crowd, or the item at its feet, appears.
    static sample::Spot PlaceInCrowd(int zone, int member)
    {
        return sample::StartPoint(zone) + sample::Spot{member % 6 * 5 - 12, member / 6 * 4 - 8};
    }

    // Every body, head, weapon, monster and NPC of the sample game, and an item for each, with ids from firstId on.
    static sample::Bytes Crowd(int zone, int firstId)
    {
        using namespace sample;
        constexpr int PLAYERS = 21;
        constexpr int HEADS[] = {0, 1, 2, 10, 11, 12, 40, 80, 90};
        constexpr int MONSTERS[] = {PHEASANT, RABBIT, GOBLIN_THROWER, GREEN_SLIME, BLUE_SLIME};

        Bytes crowd;
        for (int member = 0; member < CROWD_SIZE; ++member)
        {
            const std::string name = "No" + std::to_string(firstId + member);
            Figure figure{.id = firstId + member, .name = name, .at = PlaceInCrowd(zone, member)};
            const int monster = member - PLAYERS;
            const int npc = monster - static_cast<int>(std::size(MONSTERS));
            figure.model = npc >= 0 ? npc : monster >= 0 ? MONSTERS[monster] : 0;
            figure.look = {.head = HEADS[member % 9],
                           .body = member < 19 ? 1 + member : 2 * member - 18,
                           .helmet = member % (HELMET_COUNT + 1),
                           .weapon = DAGGER + member % CROSSBOW};
            crowd.Append(npc >= 0 ? NpcAppears(figure) : monster >= 0 ? MonsterAppears(figure) : PlayerAppears(figure));
            crowd.Append(ItemAppears(ItemId(figure.id), {ITEMS[member % ITEMS.size()].id, 1}, figure.at, member % 2));
        }
        return crowd;
    }

    // The ground item that came with a member of the crowd.
    static int ItemId(int actorId) { return actorId % 500; }

    // Two members of the crowd use the n-th skill and a bow on each other, and say something about it.
    static sample::Bytes Fight(int zone, int firstId, int n)
    {
        using namespace sample;
        const int one = firstId + n % CROWD_SIZE;
        const int other = firstId + (n + 1) % CROWD_SIZE;
        const Spot at = PlaceInCrowd(zone, (n + 1) % CROWD_SIZE);
        return Join({SkillResult(one, SKILLS[n % SKILLS.size()].id, 2, at, 8, {{other, 1 + n}}),
                     Shoots(other, {}, {{one, 1 + n}}), Emotes(one, 1 + n % EMOTION_COUNT),
                     Chat(0, other, "Blow " + std::to_string(n))});
    }

    // Leaves the client waiting for its place in the new zone, unless it cannot load it.
    void BeginMapChange(int zone)
    {
        server.silent = true;
        Receive(sample::ChangeMap(sample::ZoneNumber(zone)));
        RunFrames(2);
    }

    void ChangeMap(int zone)
    {
        BeginMapChange(zone);
        Receive(sample::ReenterWorld(sample::ZoneNumber(zone), sample::StartPoint(zone)));
        server.silent = false;
        if (RunUntilScreen(SCREEN_IN_WORLD, 1) < 0)
            throw std::runtime_error("the map change did not lead into the world");
        g_iFadeLevel = 0;
        Sent();
    }

    // To the character list, without the fade.
    void LogOut()
    {
        g_iClientScreen = SCREEN_LOGOUT;
        RunFrames(2);
        g_iFadeLevel = 400;
        RunFrames();
        GoToCharacterSelect();
    }
};
