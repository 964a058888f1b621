// What a device consists of.
#pragma once

#include "platform/device.h"
#include "platform/gl/context.h"
#include "platform/gl/quad_queue.h"

// Holds a device's OpenGL state and the quads waiting to be drawn. Flush sends the queue through
// the pipeline and adds the result to the draw count. Members are built in declaration order, so
// the context comes before the capabilities and the target, which need it.
struct Device::Backend
{
    Backend(GlContext glContext, DeviceType type) : context(std::move(glContext)), caps(ReadDeviceCaps(type)) {}

    void Flush() { statistics.draws += quads.Flush(pipeline); }

    DrawState StateFor(VertexKind vertices, const RenderState& render) const;
    void Queue(DrawState drawState, const SpriteQuad& quad, const Rect& bounds);
    void Draw(const DrawState& drawState, const Geometry& geometry);

    template <typename Value>
    void SetScene(Value Scene::*field, const Value& value)
    {
        // Waiting quads belong to the old scene and must be drawn before it changes; an equal
        // value leaves them queued.
        if (pipeline.CurrentScene().*field != value)
            Flush();
        pipeline.SetScene(field, value);
    }

    void SetMatrix(Mat4 Scene::*field, const Mat4& matrix);

    GlContext context; // first, so that it outlives every object below
    DeviceCaps caps;
    Target target;
    Pipeline pipeline;
    QuadQueue quads;
    Mat4 worldViewProjection;
    Geometry looseTriangles;
    std::array<const Texture*, TEXTURE_STAGE_COUNT> textures{};
    DrawStatistics statistics;
};
