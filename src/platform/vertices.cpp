/*
 * Adds each triangle's normal to its three corners, then scales the sums to unit length.
 */
#include "platform/vertices.h"

#include <algorithm>

void ComputeNormals(std::span<TerrainVertex> vertices, std::span<const u16> indices)
{
    for (TerrainVertex& vertex : vertices)
        vertex.normal = {};

    for (size_t first = 0; first + 3 <= indices.size(); first += 3)
    {
        const auto corner = [&](size_t i) -> TerrainVertex& { return vertices[indices[first + i % 3]]; };
        const auto edge = [&](size_t i) { return Normalize(corner(i + 1).pos - corner(i).pos); };
        const std::array edges{edge(0), edge(1), edge(2)};
        const Vec3 normal = Normalize(Cross(edges[0], edges[1]));
        // Edge i leaves corner i and edge i + 2 arrives there, hence the minus. The clamp keeps
        // rounding from pushing the cosine outside what acos accepts.
        for (size_t i = 0; i < 3; ++i)
            corner(i).normal += normal * std::acos(std::clamp(-Dot(edges[i], edges[(i + 2) % 3]), -1.0f, 1.0f));
    }

    for (TerrainVertex& vertex : vertices)
        vertex.normal = Normalize(vertex.normal);
}
