#pragma once

#include "app/flow/flow.h"
#include "render/camera.h"
#include "support/client_test.h"
#include "world/actors/actor.h"
#include "world/camera_modes.h"

// A world whose camera has come to rest on the own character, for putting others around it.
class StageTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        here = {Truncate(OwnActor()->m_vPos.x), Truncate(OwnActor()->m_vPos.y)};
        g_iFadeLevel = 0;
        PlaceCameraAt(OwnActor()->m_vPos);
        RunFrames();
    }

    // The figure's place counts from the own character. It is there at full opacity.
    Actor& Add(sample::Bytes (*appears)(const sample::Figure&), sample::Figure figure)
    {
        figure.at = figure.at + here;
        Receive(appears(figure));
        Actor& actor = *FindActor(figure.id);
        actor.m_fAlpha = 1;
        return actor;
    }

    static Point OnScreen(const Vec3& point)
    {
        const Vec2 pos = g_pCamera->WorldToScreen(point);
        return {Truncate(pos.x), Truncate(pos.y)};
    }

    sample::Spot here;
};
