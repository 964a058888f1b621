/*
 * Builds a GLSL program for a variant and feeds it the scene. A preamble of macros turns one pair
 * of shader texts into the code for that variant: the vertex shader places and lights the corners,
 * and the fragment shader runs the texture stages, the alpha test and the fog. Update sets the
 * uniforms that the variant reads and remembers the scene's revision, so a draw with an unchanged
 * scene costs one comparison.
 */
#include "platform/gl/shaders.h"

#include <algorithm>
#include <string>

namespace
{

// The locations are those of VertexAttribute.
constexpr char VERTEX_SHADER[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec2 texCoord0;
layout(location = 4) in vec2 texCoord1;

uniform mat4 worldViewProjection;
uniform mat4 worldView;
uniform vec3 towardLight;
uniform vec3 lightDiffuse;
uniform vec3 baseLight;
uniform vec4 materialDiffuse;
uniform vec2 fogLine;

SHADING out vec4 diffuse;
INTERPOLATION out vec2 uv0;
out vec2 uv1;
out float clarity;

// Pixel centres lie at whole coordinates. Just short of half a pixel, so that no edge runs through a centre.
const vec2 CENTRE_SHIFT = 2.0 / PICTURE_SIZE * 63.0 / 128.0;

void main()
{
    vec4 point = vec4(position, 1);
    if (SCREEN)
        gl_Position = vec4(position.xy * 2.0 / PICTURE_SIZE - 1.0 + CENTRE_SHIFT, -1, 1);
    else
    {
        vec4 clip = worldViewProjection * point;
        gl_Position = vec4(vec2(clip.x, -clip.y) + CENTRE_SHIFT * clip.w, 2.0 * clip.z - clip.w, clip.w);
    }

    diffuse = VERTEX_COLOUR ? colour.bgra : LIT ? materialDiffuse : vec4(1);
    if (LIT)
    {
        vec3 light = baseLight + diffuse.rgb * lightDiffuse * max(0.0, dot(normal, towardLight));
        diffuse = clamp(vec4(light, diffuse.a), 0.0, 1.0);
    }
    uv0 = texCoord0;
    uv1 = texCoord1;
    clarity = FOG ? (fogLine.x - length((worldView * point).xyz)) * fogLine.y : 1.0;
}
)";

// COLOUR0 to ALPHA1 become expressions over current and texel, so those two names must match the
// ones in Expression. Each stage works on the result of the one before.
constexpr char FRAGMENT_SHADER[] = R"(
uniform sampler2D texture0;
uniform sampler2D texture1;
uniform vec3 fogColour;
uniform float alphaThreshold;

SHADING in vec4 diffuse;
INTERPOLATION in vec2 uv0;
in vec2 uv1;
in float clarity;

out vec4 pixel;

void main()
{
    vec4 current = diffuse;
    vec4 texel = texture(texture0, uv0);
    current = vec4((COLOUR0).rgb, (ALPHA0).a);
    texel = texture(texture1, uv1);
    current = vec4((COLOUR1).rgb, (ALPHA1).a);

    if (ALPHA_TEST && current.a < alphaThreshold)
        discard;
    if (FOG)
        current.rgb = mix(fogColour, current.rgb, clamp(clarity, 0.0, 1.0));
    pixel = current;
}
)";

const char* Expression(StageOp op)
{
    return op == StageOp::Modulate ? "current * texel" : op == StageOp::Texture ? "texel" : "current";
}

// The switches are constants, so the compiler drops every branch and texture read that the variant does not use.
std::string Preamble(const ShaderVariant& variant)
{
    // GLSL wants the version ahead of all other code, so the preamble goes before the shader's
    // text.
    std::string text = "#version 330 core\n";
    const auto define = [&](const std::string& name, const std::string& value)
    { text += "#define " + name + " " + value + "\n"; };
    const auto flag = [&](const char* name, bool on) { define(name, on ? "true" : "false"); };

    define("PICTURE_SIZE", "vec2(" + std::to_string(PICTURE_WIDTH) + ", " + std::to_string(PICTURE_HEIGHT) + ")");
    // Screen corners all have w = 1, where interpolation without perspective gives the same result
    // and spares the correction at each pixel.
    define("INTERPOLATION", variant.screen ? "noperspective" : "smooth");
    // Names another macro, which the shader's preprocessor expands in turn. Flat shading takes the
    // colour from one corner, which is right only where all are alike.
    define("SHADING", variant.oneColour ? "flat" : "INTERPOLATION");
    flag("SCREEN", variant.screen);
    flag("VERTEX_COLOUR", variant.vertexColour);
    flag("LIT", variant.lit);
    flag("FOG", variant.fog);
    flag("ALPHA_TEST", variant.alphaTest);
    for (int stage = 0; stage < TEXTURE_STAGE_COUNT; ++stage)
    {
        define("COLOUR" + std::to_string(stage), Expression(variant.stages[stage].colour));
        define("ALPHA" + std::to_string(stage), Expression(variant.stages[stage].alpha));
    }
    return text;
}

void AttachShader(GLuint program, GLenum type, const std::string& source)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to is deleted.
    // Compile errors are not read here: they make the link fail, and Linked tells.
    glDeleteShader(shader);
}

// Our rows are the shaders' columns, which is what turns p x M into M * p.
void SetMatrix(GLint location, const Mat4& matrix)
{
    glUniformMatrix4fv(location, 1, GL_FALSE, matrix.m[0].data());
}

void SetVector(GLint location, const Vec3& v)
{
    glUniform3f(location, v.x, v.y, v.z);
}

Vec3 Rgb(const Colour& colour)
{
    return {colour.r, colour.g, colour.b};
}

} // namespace

Program::Program(const ShaderVariant& variant) : m_variant(variant), m_name(glCreateProgram())
{
    const std::string preamble = Preamble(variant);
    AttachShader(m_name, GL_VERTEX_SHADER, preamble + VERTEX_SHADER);
    AttachShader(m_name, GL_FRAGMENT_SHADER, preamble + FRAGMENT_SHADER);
    glLinkProgram(m_name);
    Use();
    // Sampler uniforms start at 0, so texture0 needs no call. Where the variant does not read
    // texture1, its location is -1, which OpenGL ignores.
    glUniform1i(Uniform("texture1"), 1);
}

Program::~Program()
{
    glDeleteProgram(m_name);
}

bool Program::Linked() const
{
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void Program::Update(const Scene& scene, u64 revision)
{
    // Uniforms belong to a program, so each one catches up when it is next used. The pipeline's
    // revisions start at 1 and this one at 0, so a new program sets its uniforms at the first
    // draw.
    if (m_revision == revision)
        return;
    m_revision = revision;

    if (!m_variant.screen)
        SetMatrix(Uniform("worldViewProjection"), scene.world * scene.view * scene.projection);
    if (m_variant.lit)
        UpdateLighting(scene);
    if (m_variant.fog)
        UpdateFog(scene);
    // Half a step below the reference, so that rounding cannot drop an equal alpha: for 128 the
    // threshold is 127.5 / 255 = 0.5, which 128 / 255 passes and 127 / 255 does not.
    if (m_variant.alphaTest)
        glUniform1f(Uniform("alphaThreshold"), (scene.alphaReference - 0.5f) / 255);
}

// The light is turned into the object's space, which spares the shader turning every normal.
void Program::UpdateLighting(const Scene& scene) const
{
    const Material& material = scene.material;
    const Mat4 toObject = Inverse(scene.world);
    // The light's direction points away from it, the shader's towards it.
    const Vec3 toward = -Normalize(scene.light.direction);
    const Vec3 ambient = Rgb(UnpackColour(scene.ambient)) + Rgb(scene.light.ambient);
    const Vec3 reflected{material.ambient.r * ambient.x, material.ambient.g * ambient.y,
                         material.ambient.b * ambient.z};

    // Multiplies by the first three rows of the inverse. The fourth is left out, as a translation
    // must not change a direction.
    SetVector(Uniform("towardLight"),
              toObject.Row(0) * toward.x + toObject.Row(1) * toward.y + toObject.Row(2) * toward.z);
    // Leaves out the material, since the shader multiplies by the diffuse colour of the vertex or
    // the material.
    SetVector(Uniform("lightDiffuse"), Rgb(scene.light.diffuse));
    SetVector(Uniform("baseLight"), Rgb(material.emissive) + reflected);
    glUniform4f(Uniform("materialDiffuse"), material.diffuse.r, material.diffuse.g, material.diffuse.b,
                material.diffuse.a);
}

void Program::UpdateFog(const Scene& scene) const
{
    constexpr float THINNEST_FOG = 0.001f;
    SetMatrix(Uniform("worldView"), scene.world * scene.view);
    // Clarity is (end - distance) / (end - start): with fog from 50 to 150, a point 100 away gets
    // 50 * 0.01 = 0.5. The lower limit keeps the division finite when start and end meet.
    glUniform2f(Uniform("fogLine"), scene.fog.end, 1 / std::max(THINNEST_FOG, scene.fog.end - scene.fog.start));
    SetVector(Uniform("fogColour"), Rgb(UnpackColour(scene.fog.colour)));
}
