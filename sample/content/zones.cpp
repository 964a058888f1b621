// Lakes, torches and pillars stand where the client's tables put each zone's water, flames and glows.
#include "sample/content/zones.h"

#include "sample/content/zone_files.h"

#include <future>

namespace sample
{
namespace
{

// 8,388,608 bytes, which become the exact length of the file: the floor is cut as finely as fits,
// then the rest is padded. It has to exceed the size of the geometry at two cuts per tile.
constexpr size_t FULL_SIZE_BYTES = 8 * 1024 * 1024;

struct Zone
{
    // The stem of all four files: 23Farca gives 23Farca.mel, 23Farca.blk, 23FarcaShadow.txb and
    // 23Farca.txb.
    std::string fileName;
    // In pixels, and at most the 512 of the texture that the map is laid into; the pixels past it
    // repeat the map's edge.
    int miniMapSide = 0;
    LandPlan (*plan)() = nullptr;
    void (*furnish)(Scenery& scenery) = nullptr;
};

void Plant(Scenery& scenery, Surface kind, std::initializer_list<Xy> places)
{
    // Each place gets three tufts: {195, 154} puts them at (195, 154), (196.6, 154.7) and (195.4,
    // 152.7).
    for (const Xy at : places)
        for (const Xy offset : {Xy{0, 0}, Xy{1.6, 0.7}, Xy{0.4, -1.3}})
            scenery.Tuft(at + offset, kind);
}

void LightTorches(Scenery& scenery, double top, std::initializer_list<Xy> places)
{
    for (const Xy at : places)
        scenery.Torch(at, top);
}

LandPlan VillagePlan()
{
    // The first terrace repeats baseHeight, 15.3, around the start point (204, 125), which has to
    // stay level.
    return {.baseHeight = 15.3,
            .roadSurface = SURFACE_COBBLES,
            .lakes = {{{{{151, 184}, {206, 180}, {203, 232}, {152, 236}, {160, 200}, {190, 205}}, 28}, 14, 0.25},
                      {{{{345, 215}, {460, 215}, {475, 330}, {455, 455}, {355, 450}, {350, 345}, {250, 358}}, 30},
                       -5.5,
                       0.2}},
            .terraces = {{{{{150, 112}, {255, 116}}, 46}, 15.3},
                         {{{{62, 247}}, 28}, 7.5},
                         {{{{217, 474}, {224, 507}}, 22}, 7.5},
                         {{{{360, 78}}, 24}, 16},
                         {{{{538, 90}}, 24}, 16},
                         {{{{172, 572}}, 12}, 16}},
            .roads = {{{{184, 40}, {184, 112}, {204, 124}, {224, 120}, {290, 104}, {360, 78}, {560, 88}}, 6},
                      {{{204, 124}}, 13},
                      {{{184, 120}, {120, 120}, {72, 170}, {62, 247}, {90, 400}, {220, 490}, {172, 566}}, 6}}};
}

void FurnishVillage(Scenery& scenery)
{
    LightTorches(scenery, 21, {{169.187, 111.29}, {194.514, 111.274}});
    // The tops go with the terrace heights in VillagePlan, 13.5 with 7.5 and 22 with 16, so a
    // change to one calls for a change to the other.
    LightTorches(scenery, 13.5, {{47.37, 239.585}, {43.26, 253.949}, {81.956, 253.949}, {75.156, 239.549}});
    LightTorches(scenery, 13.5, {{217.158, 474.357}, {224.03, 506.965}});
    LightTorches(scenery, 22, {{538.425, 103.553}, {538.427, 76.455}, {360.044, 64.28}, {360.044, 91.42}});
    scenery.Crag({156, 216}, 48);
    scenery.Pillar({165, 574}, 27);
    scenery.Pillar({180, 574}, 27);

    scenery.House({241, 140}, -0.35);
    scenery.House({274, 130}, -0.25);
    scenery.House({140, 139}, 0);
    scenery.House({150, 92}, TURN / 4);
    scenery.House({250, 90}, TURN / 2 - 0.25);
    scenery.House({214, 78}, -TURN / 4);

    // Houses, trees, bushes and rocks keep their centres at least 29 units from the start point,
    // beyond CLEARING_RADIUS. Flowers may stand nearer, as {220, 136} does at about 19.
    scenery.Tree({177, 140}, SURFACE_BLOSSOM);
    scenery.Tree({162, 145});
    scenery.Tree({272, 88});
    scenery.Bush({225, 146});
    scenery.Bush({232, 109}, SURFACE_BLOSSOM);
    scenery.Rock({189, 151}, 2.2);
    scenery.Rock({192.5, 152}, 1.2);
    Plant(scenery, SURFACE_REEDS, {{195, 154}, {215, 153}, {219, 155}, {182, 155}});
    Plant(scenery, SURFACE_FLOWERS, {{187, 138}, {220, 136}, {226, 129}, {214, 108}, {198, 144}, {181, 130}});
}

LandPlan MeadowPlan()
{
    return {.baseHeight = -1,
            .roadSurface = SURFACE_EARTH,
            .lakes = {{{{{450, 500}, {458, 530}, {492, 540}}, 26}, -4.5, 0.4}},
            .terraces = {{{{{534, 505}, {540, 530}}, 34}, -1}, {{{{102, 470}}, 50}, 18}},
            .roads = {{{{544, 540}, {536, 508}, {520, 460}, {440, 420}, {300, 340}, {160, 390}, {102, 430}}, 6},
                      {{{102, 430}, {102, 484}}, 10},
                      {{{300, 340}, {330, 200}, {260, 110}, {270, 40}}, 6},
                      {{{543, 539}}, 8}}};
}

void FurnishMeadow(Scenery& scenery)
{
    scenery.Temple({101.5, 498});
    LightTorches(scenery, 24.765, {{94.391, 475.957}, {108.555, 475.938}});
    for (const double x : {70.079, 134.367})
        for (const double y : {445.076, 470.175})
            scenery.Pillar({x, y}, 31.095);

    // Of the things placed from here on, only flowers come within CLEARING_RADIUS of the start
    // point (534, 509); the nearest bush, {562, 512}, is 28 units off.
    scenery.CampFire({542.781, 539.947});
    scenery.Fir({562, 527});
    scenery.Fir({560, 546});
    scenery.Tree({528, 553});
    scenery.Tree({503, 500});
    scenery.Bush({562, 512});
    scenery.Bush({527, 540}, SURFACE_BLOSSOM);
    scenery.Rock({519, 534}, 2.4);
    scenery.Rock({555, 532}, 1.6);
    Plant(scenery, SURFACE_REEDS, {{511, 527}, {505, 520}, {516, 539}});
    Plant(scenery, SURFACE_FLOWERS, {{523, 521}, {550, 516}, {517, 503}, {547, 498}, {528, 531}});
}

const Zone VILLAGE{"23Farca", 310, VillagePlan, FurnishVillage};
const Zone MEADOW{"29SealTemple", 321, MeadowPlan, FurnishMeadow};

Scenery Furnished(const Zone& zone, const Landscape& land)
{
    Scenery scenery(land);
    zone.furnish(scenery);
    scenery.GrowWild();
    return scenery;
}

void WriteZone(const Zone& zone, const std::filesystem::path& folder)
{
    // One land and one scenery feed all four files, so that blocked ground, shadows and map agree
    // with the shapes in the geometry.
    const Landscape land(zone.plan());
    const Scenery scenery = Furnished(zone, land);
    const auto save = [&](const char* ending, const Bytes& file) { Save(folder / (zone.fileName + ending), file); };
    save(".mel", ZoneGeometry(land, scenery));
    save(".blk", ZoneBlockMap(land, scenery));
    save("Shadow.txb", Txb(ZoneLightMap(land, scenery)));
    save(".txb", Txb(ZoneMiniMap(land, scenery, zone.miniMapSide)));
}

} // namespace

void WriteZones(const std::filesystem::path& folder)
{
    // The textures are made on another thread while this one writes the zones. Should a zone
    // throw, the future's destructor still waits for that thread before the exception leaves;
    // get() below rethrows what the thread itself threw.
    auto textures = std::async(std::launch::async, WriteSceneryTextures, folder);
    WriteZone(VILLAGE, folder / "Map");
    WriteZone(MEADOW, folder / "Map");
    textures.get();
}

void WriteFullSizeVillage(const std::filesystem::path& folder)
{
    // The file may be a link into a game folder that others read.
    const std::filesystem::path file = folder / "Map" / (VILLAGE.fileName + ".mel");
    // Removing a link leaves its target alone, and Save then makes a new file instead of writing
    // through the link. A file that is not there is no error.
    std::filesystem::remove(file);

    // The plan and furnishing are those of WriteZone, so the block map, light map and minimap of
    // the village still match.
    const Landscape land(VILLAGE.plan());
    Save(file, ZoneGeometryOfSize(land, Furnished(VILLAGE, land), FULL_SIZE_BYTES));
}

} // namespace sample
