// A zone's geometry file (.mel) and block map (.blk).
#pragma once

#include "sample/writers/bytes.h"

#include <array>
#include <functional>

namespace sample
{

struct MapVertex
{
    float x = 0;
    float y = 0;
    float z = 0;
    float u = 0;
    float v = 0;
    float lightU = 0;
    float lightV = 0;
};

// Triangles that run anticlockwise seen from above face upward. The writer works out all bounding spheres.
struct MapChunk
{
    int texture = 0;
    bool transparent = false;
    std::vector<MapVertex> vertices;
    std::vector<std::array<int, 3>> triangles;

    // A sheet of columns x rows cells; the function gives the vertex at a column and a row, both ends included.
    void AddSheet(int columns, int rows, const std::function<MapVertex(int, int)>& vertexAt);
};

struct MapFile
{
    std::vector<std::string> textures;
    std::vector<MapChunk> floor;
    std::vector<MapChunk> objects;
};

Bytes GeometryFile(const MapFile& map);
Bytes BlockMapFile(int columns, int rows, const std::function<bool(int, int)>& isWalkable);

} // namespace sample
