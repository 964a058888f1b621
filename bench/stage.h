// The real client in the sample village, with a scene that is kept going from frame to frame.
#pragma once

#include "support/test_client.h"

struct Scene
{
    int actors = 0; // the own character is one of them; all walk and wear name tags
    int items = 0;
    int panels = 0;
    bool fighting = false; // skill effects run, and the pools of particles and numbers are kept full
};

constexpr Scene CALM{.actors = 20, .items = 10, .panels = 2};
constexpr Scene CROWD{.actors = 399, .items = 199, .panels = 6, .fighting = true};

// From the arrival of the frame's messages until the rasteriser has finished.
struct FrameCost
{
    double wallMs = 0;
    double mainThreadMs = 0;
    double allThreadsMs = 0;
    double allocations = 0;
    double draws = 0;
    double quads = 0;
    double effects = 0; // skill effects in view
};

class Stage
{
public:
    Stage();

    // From the next map change on, and for good.
    void UseFullSizeZone();

    // Into the village anew, up to the end of the first frame there. Returns how long that took.
    double ChangeMapMs();

    // Returns when the scene has become steady. Throws unless all of it is in view.
    void Set(const Scene& scene);

    FrameCost PlayFrame();

private:
    sample::Bytes Arrivals() const;
    sample::Bytes Doings() const;
    void FillPools() const;
    void CheckInView() const;

    TestClient m_client;
    Scene m_scene;
    int m_frame = 0;
    bool m_fullSize = false;
};
