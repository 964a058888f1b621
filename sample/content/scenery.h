// What stands on a landscape: the models, and the marks they leave on the zone's other files.
#pragma once

#include "sample/content/landscape.h"
#include "sample/writers/map.h"

#include <map>
#include <tuple>

namespace sample
{

// Stands in for a model on the block map, the light map and the minimap.
struct Footprint
{
    Xy centre;
    double blockedRadius = 0;
    double radius = 0;
    double height = 0;
    Rgba colour;
};

// A height called "top" is absolute: it is where the client lights a flame or a glow.
class Scenery
{
public:
    explicit Scenery(const Landscape& land) : m_land(land) {}

    void Tree(Xy at, Surface foliage = SURFACE_LEAVES);
    void Fir(Xy at);
    void Bush(Xy at, Surface foliage = SURFACE_LEAVES);
    void Rock(Xy at, double radius);
    void Tuft(Xy at, Surface kind);
    void Crag(Xy at, double top);
    void Torch(Xy at, double top);
    void Pillar(Xy at, double top);
    void CampFire(Xy at);

    // Unturned, its door faces -y.
    void House(Xy at, double radians);
    void Temple(Xy at);

    // Woods, rocks, flowers and reeds wherever there is room.
    void GrowWild();

    std::vector<MapChunk> Chunks() const;
    const std::vector<Footprint>& Footprints() const { return m_footprints; }

private:
    // Relative to the model's foot.
    struct Spot
    {
        double x = 0;
        double y = 0;
        double z = 0;
    };

    struct Ring
    {
        double radius = 0;
        double z = 0;
    };

    void MoveTo(Xy at, double radians);
    void Begin(const Footprint& footprint);
    MapChunk& ChunkFor(Surface surface);
    MapVertex Vertex(Spot spot, double u, double v) const;
    void Panel(Surface surface, Spot topLeft, Spot topRight, Spot bottomLeft, Spot bottomRight);
    void Lathe(Surface surface, int sides, std::initializer_list<Ring> fromTheTop, double roughness = 0);
    void Crown(Surface foliage, double centreHeight, double radius, int sprays);
    void Building(Xy half, double height, Surface wall, Surface door);
    bool HasRoom(Xy at, double radius) const;

    const Landscape& m_land;
    Dice m_dice{11};
    std::map<std::tuple<int, int, Surface>, MapChunk> m_chunks;
    std::vector<Footprint> m_footprints;

    // Of the model being built.
    Xy m_foot;
    double m_footHeight = 0;
    double m_turn = 0;
};

} // namespace sample
