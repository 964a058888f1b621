/*
 * Writes a sprite set: a table that maps cells to keyframe numbers, followed by the keyframes as
 * records of fixed size. Put and PutSequence collect the keyframes and fill the table, and File
 * turns both into bytes without changing the writer.
 */
#include "sample/writers/sprite_set.h"

namespace sample
{
namespace
{

constexpr size_t COUNT_OFFSET = 32;
constexpr size_t CELLS_OFFSET = 36;
constexpr size_t KEYFRAME_SIZE = 140;

void PutFloats(Bytes& bytes, size_t offset, std::initializer_list<float> values)
{
    for (const float value : values)
    {
        bytes.F32(offset, value);
        offset += 4;
    }
}

// Top-right, top-left, bottom-right, bottom-left.
void PutCorners(Bytes& bytes, size_t offset, const SpriteBox& box)
{
    PutFloats(bytes, offset, {box.right, box.top, box.left, box.top, box.right, box.bottom, box.left, box.bottom});
}

Bytes Record(const Keyframe& key)
{
    // Bytes 24 to 31 are left at zero; the other fields fill the record up to its last byte.
    Bytes bytes(KEYFRAME_SIZE);
    PutFloats(bytes, 0, {key.pivot.x, key.pivot.y, key.pivotStep.x, key.pivotStep.y, key.anchor.x, key.anchor.y});
    PutFloats(bytes, 32, {key.source.left, key.source.top, key.source.right, key.source.bottom});
    PutCorners(bytes, 48, key.place);
    PutCorners(bytes, 80, key.placeStep);
    PutFloats(bytes, 112, {key.scale, key.scaleStep, key.alpha, key.alphaStep, key.angle, key.angleStep});
    return bytes.U16(136, key.flags).U16(138, key.duration);
}

} // namespace

void SpriteSetWriter::Put(int cell, const Keyframe& keyframe)
{
    // The number is taken before the keyframe is added, so it is the keyframe's own index. A cell
    // outside the table throws here, before anything is stored. Filling a cell twice leaves the
    // earlier keyframe in the file with no cell naming it.
    m_cells.at(cell) = static_cast<int>(m_keyframes.size());
    m_keyframes.push_back(keyframe);
}

void SpriteSetWriter::PutSequence(int firstCell, const std::vector<Keyframe>& keyframes)
{
    for (const Keyframe& keyframe : keyframes)
        Put(firstCell++, keyframe);
}

Bytes SpriteSetWriter::File() const
{
    Bytes file(CELLS_OFFSET + 4 * m_cells.size());
    file.U32(COUNT_OFFSET, std::ssize(m_keyframes));
    // A cell that was never filled holds -1.
    for (size_t cell = 0; cell < m_cells.size(); ++cell)
        file.U32(CELLS_OFFSET + 4 * cell, m_cells[cell]);
    for (const Keyframe& keyframe : m_keyframes)
        file.Append(Record(keyframe));
    return file;
}

} // namespace sample
