/*
 * Fills the global tables of sprite sets and textures from the names in sprite_names.h and
 * effect_defs.h. The public loaders check the index, build a path from the name and hand it to
 * small helpers that skip what is already loaded, so they can be called repeatedly. Sets are read
 * from the Data folder and figure textures from Char, and the tag given to a texture groups it by
 * lifetime in the texture manager. The free functions put the tables back to their initial state,
 * after which the next call of a loader reads the files again.
 */
#include "world/actors/sprite_sets.h"

#include "common/error_log.h"
#include "common/format.h"
#include "common/lookup.h"
#include "common/message_text.h"
#include "render/images.h"
#include "render/particle_system.h"
#include "ui/ui_sprites.h"
#include "world/effects/effect_defs.h"

namespace
{

// The number of a message whose format takes the path of the file.
constexpr int TEXT_FILE_MISSING = 107;

// The chain lightning's bolts are particles, and take this effect's texture under the same number.
constexpr int BOLT_EFFECT_SLOT = 13;

// A file does not say how many cells it has: its extension does.
struct SpriteSetFile
{
    std::string_view extension;
    // Handed to SpriteIndex::Load together with the path, so it must match the kind of file that
    // the extension names.
    int cellCount = 0;
};

constexpr SpriteSetFile BODY_SET{"cd1", 4800};
constexpr SpriteSetFile HEAD_SET{"cd2", 4800};
constexpr SpriteSetFile WEAPON_SET{"cd3", 4800};
constexpr SpriteSetFile HELMET_SET{"cd4", 1600};
constexpr SpriteSetFile NPC_SET{"cd5", 10240};
constexpr SpriteSetFile EFFECT_SET{"cd6", 160};
constexpr SpriteSetFile EMOTION_SET{"cd7", 1920};
constexpr SpriteSetFile HEAD_EXTRA_SET{"cd8", 4800};
constexpr SpriteSetFile MONSTER_SET{"cd9", 19200};

// SetPath("BodyMale1", BODY_SET) gives the base directory followed by \Data\BodyMale1.cd1.
GamePath SetPath(std::string_view name, const SpriteSetFile& kind)
{
    return Format("%s\\Data\\%s.%s", g_szBaseDir, name, kind.extension);
}

GamePath ImagePath(std::string_view folder, std::string_view name)
{
    return Format("%s\\%s\\%s.%s", g_szBaseDir, folder, name, g_szTextureExt.View());
}

// True when the set was loaded before or loads now. A failure is only returned, so a caller that
// ignores the result leaves no trace in the log.
bool LoadSetQuietly(SpriteIndex& set, std::string_view name, const SpriteSetFile& kind)
{
    return set.IsLoaded() || set.Load(SetPath(name, kind), kind.cellCount);
}

// An empty name means that the model has no such set, which is not an error. For any other name a
// failed load is logged with its full path.
void LoadSet(SpriteIndex& set, std::string_view name, const SpriteSetFile& kind)
{
    if (!name.empty() && !LoadSetQuietly(set, name, kind))
        WriteErrorLog(Format<1024>(MessageText(TEXT_FILE_MISSING), SetPath(name, kind).View()));
}

void LoadTexture(SpriteTexture& texture, std::string_view path, PixelFormat format, TextureTag tag)
{
    if (texture.IsLoaded())
        return;
    // The slot must be known before the size, because the manager is asked for width and height by
    // slot.
    texture.slot = g_pTextureManager->Load(path, format, tag);
    texture.size = {static_cast<float>(g_pTextureManager->Width(texture.slot)),
                    static_cast<float>(g_pTextureManager->Height(texture.slot))};
}

void LoadFigureTexture(SpriteTexture& texture, std::string_view name, TextureTag tag = TEXTURE_TAG_MODEL)
{
    if (!name.empty())
        LoadTexture(texture, ImagePath("Char", name), PixelFormat::A1R5G5B5, tag);
}

// These textures are held as a bare slot without a size, so NO_TEXTURE is the only sign that one
// still has to be loaded.
void LoadCommonTexture(int& slot, std::string_view name, PixelFormat format)
{
    if (slot == NO_TEXTURE)
        slot = g_pTextureManager->Load(TexturePath(name), format, TEXTURE_TAG_PERMANENT);
}

bool HasPalette(std::string_view path)
{
    // A header that cannot be read is replaced by a default one, so the answer is then whatever a
    // default header's type gives.
    if (TexturesAreTga())
        return ReadTgaHeader(path).value_or(TgaHeader{}).type == TGA_TYPE_COLOUR_MAPPED;
    return ReadTxbHeader(path).value_or(TxbHeader{}).kind == TXB_KIND_INDEXED;
}

// The arrows in flight are kept in the standing action of the first body's weapons, at every second direction.
void LoadProjectileFrames()
{
    // Body 0 has no weapon name, so LoadWeaponSprites never fills entry 0. It is used here for a
    // separate load of the set named for body 1.
    SpriteIndex& set = g_apWeaponSpriteIndex[0];
    LoadSetQuietly(set, g_aszWeaponSpriteSet[1], WEAPON_SET);
    // Sectors 0 to 3 read the cells at 0, 2, 4 and 6 times SEQUENCE_FRAMES. The elements are
    // copied, and a cell that is absent leaves its frame as it was.
    for (int sector = 0; sector < std::ssize(g_aProjectileFrames); ++sector)
        if (const SpriteElement* element = set.Element(2 * sector * SEQUENCE_FRAMES))
            g_aProjectileFrames[sector] = *element;
}

} // namespace

void LoadBodySprites(int body)
{
    // The texture stands for the whole body: once it is loaded, the set is not looked at again.
    if (!InTable(g_aiBodyTexture, body) || g_aiBodyTexture[body].IsLoaded())
        return;
    LoadFigureTexture(g_aiBodyTexture[body], g_aszBodySpriteSet[body]);
    LoadSet(g_apBodySpriteIndex[body], g_aszBodySpriteSet[body], BODY_SET);
}

void LoadHeadSprites(int head)
{
    // Unlike a body, a head has no early return for a loaded texture. Each of its four parts is
    // checked by its own helper, and a head without an extra part has empty names there.
    if (!InTable(g_aiHeadTexture, head))
        return;
    LoadFigureTexture(g_aiHeadTexture[head], g_aszHeadTexture[head]);
    LoadSet(g_apHeadSpriteIndex[head], g_aszHeadSpriteSet[head], HEAD_SET);
    LoadFigureTexture(g_aiHeadExtraTexture[head], g_aszHeadExtraTexture[head]);
    LoadSet(g_apHeadExtraSpriteIndex[head], g_aszHeadExtraSpriteSet[head], HEAD_EXTRA_SET);
}

void LoadWeaponSprites(int body)
{
    if (InTable(g_apWeaponSpriteIndex, body))
        LoadSet(g_apWeaponSpriteIndex[body], g_aszWeaponSpriteSet[body], WEAPON_SET);
}

void LoadHelmetSprites()
{
    // Tagged permanent, where other figures take the default model tag.
    LoadFigureTexture(g_iHelmetTexture, "Helmet", TEXTURE_TAG_PERMANENT);
    LoadSetQuietly(g_pHelmetSpriteIndex, "Helmet", HELMET_SET);
}

void LoadMonsterSprites(int row)
{
    const MonsterDef* def = EntryAt(g_aMonsterDefs, row);
    // The test for a null definition comes first. It also covers the row, since g_aMonsterDefs and
    // g_aiMonsterTexture have the same length.
    if (!def || def->texture.empty() || g_aiMonsterTexture[row].IsLoaded())
        return;
    const GamePath path = ImagePath("Char", def->texture);
    // A paletted picture is loaded with one bit of alpha, any other with eight. The header is read
    // before the load because the format has to be passed to it.
    const PixelFormat format = HasPalette(path) ? PixelFormat::A1R5G5B5 : PixelFormat::A8R8G8B8;
    LoadTexture(g_aiMonsterTexture[row], path, format, TEXTURE_TAG_ZONE);
    LoadSet(g_apMonsterSpriteIndex[row], def->set, MONSTER_SET);
}

void LoadEffectSprites(int row)
{
    const EffectDef* def = EntryAt(g_aEffectDefs, row);
    // The row is a skill's id, but the tables go by slot. SKILL_HEAL is second in EFFECT_SETS, so
    // its files land in slot 2.
    const int slot = def ? def->m_iSlot : NO_EFFECT_SLOT;
    if (!InTable(g_aiEffectTexture, slot) || g_aiEffectTexture[slot].IsLoaded() || def->m_szName.empty())
        return;
    const GamePath path = ImagePath("Effect", def->m_szName);
    LoadTexture(g_aiEffectTexture[slot], path, PixelFormat::A8R8G8B8, TEXTURE_TAG_MODEL);
    // Chain lightning is the thirteenth entry of EFFECT_SETS, and BOLT_EFFECT_SLOT has to follow
    // if that list is reordered. The early return above means that the particle system gets its
    // copy only when the effect's own texture is loaded.
    if (slot == BOLT_EFFECT_SLOT)
        LoadTextureInto(*g_pParticleSystem, path, slot);
    LoadSet(g_apEffectSpriteIndex[slot], def->m_szName, EFFECT_SET);
}

void LoadCommonSpriteAssets()
{
    LoadCommonTexture(g_iEffectTexture, "Effect", PixelFormat::A1R5G5B5);
    LoadCommonTexture(g_iExtEffectTexture, "ExtEffect", PixelFormat::A8R8G8B8);
    LoadCommonTexture(g_iSkillTexture, "Skill", PixelFormat::A1R5G5B5);
    LoadCommonTexture(g_iItemTexture, "Item", PixelFormat::A1R5G5B5);

    for (size_t i = 0; i < g_aiWeaponTexture.size(); ++i)
        LoadTexture(g_aiWeaponTexture[i], ImagePath("Char", g_aszWeaponTexture[i]), PixelFormat::A8R8G8B8,
                    TEXTURE_TAG_MODEL);
    LoadProjectileFrames();

    LoadFigureTexture(g_iNpcTexture, "NPC");
    LoadSetQuietly(g_pNpcSpriteIndex, "Npc", NPC_SET);
    LoadFigureTexture(g_iEmotionTexture, "Emotion");
    LoadSetQuietly(g_pEmotionSpriteIndex, "Emotion", EMOTION_SET);
}

void FreeMonsterSprites()
{
    g_apMonsterSpriteIndex = {};
    // Cleared together with the sets, because LoadMonsterSprites takes a loaded texture as proof
    // that the row is done.
    g_aiMonsterTexture = {};
}

// The projectile frames are copies and stay as they are until LoadCommonSpriteAssets writes them
// again.
void FreeSpriteSets()
{
    FreeMonsterSprites();
    g_apBodySpriteIndex = g_apWeaponSpriteIndex = {};
    g_apHeadSpriteIndex = g_apHeadExtraSpriteIndex = {};
    g_apEffectSpriteIndex = {};
    g_pHelmetSpriteIndex = g_pNpcSpriteIndex = g_pEmotionSpriteIndex = {};

    g_aiBodyTexture = {};
    g_aiWeaponTexture = {};
    g_aiHeadTexture = g_aiHeadExtraTexture = {};
    g_aiEffectTexture = {};
    g_iHelmetTexture = g_iNpcTexture = g_iEmotionTexture = {};
    // These are plain slot numbers, so they need NO_TEXTURE and not a zero: LoadCommonTexture
    // loads only where it finds that value.
    g_iEffectTexture = g_iExtEffectTexture = g_iSkillTexture = g_iItemTexture = NO_TEXTURE;
}

// Not inline, so that AddressSanitizer guards the ends of each table.
std::array<SpriteIndex, BODY_MODEL_COUNT> g_apBodySpriteIndex;
std::array<SpriteTexture, BODY_MODEL_COUNT> g_aiBodyTexture;
std::array<SpriteIndex, HEAD_MODEL_COUNT> g_apHeadSpriteIndex;
std::array<SpriteTexture, HEAD_MODEL_COUNT> g_aiHeadTexture;
std::array<SpriteIndex, HEAD_MODEL_COUNT> g_apHeadExtraSpriteIndex;
std::array<SpriteTexture, HEAD_MODEL_COUNT> g_aiHeadExtraTexture;
std::array<SpriteIndex, BODY_MODEL_COUNT> g_apWeaponSpriteIndex;
// As long as the list of texture names, which the loading loop relies on.
std::array<SpriteTexture, g_aszWeaponTexture.size()> g_aiWeaponTexture;
std::array<SpriteIndex, MONSTER_ROW_COUNT> g_apMonsterSpriteIndex;
std::array<SpriteTexture, MONSTER_ROW_COUNT> g_aiMonsterTexture;
std::array<SpriteIndex, EFFECT_SLOT_COUNT> g_apEffectSpriteIndex;
std::array<SpriteTexture, EFFECT_SLOT_COUNT> g_aiEffectTexture;
