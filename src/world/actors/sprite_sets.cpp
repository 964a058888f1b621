#include "world/actors/sprite_sets.h"

#include "common/error_log.h"
#include "common/format.h"
#include "common/lookup.h"
#include "common/message_text.h"
#include "render/images.h"
#include "render/particle_system.h"
#include "ui/ui_sprites.h"
#include "world/actors/sprite_names.h"

namespace
{

constexpr int TEXT_FILE_MISSING = 107;

// The chain lightning's bolts are particles, and take this effect's texture under the same number.
constexpr int BOLT_EFFECT_SLOT = 13;

struct SetKind
{
    std::string_view extension;
    int cellCount = 0;
};

constexpr SetKind BODY_SET{"cd1", 4800};
constexpr SetKind HEAD_SET{"cd2", 4800};
constexpr SetKind WEAPON_SET{"cd3", 4800};
constexpr SetKind HELMET_SET{"cd4", 1600};
constexpr SetKind NPC_SET{"cd5", 10240};
constexpr SetKind EFFECT_SET{"cd6", 160};
constexpr SetKind EMOTION_SET{"cd7", 1920};
constexpr SetKind HEAD_EXTRA_SET{"cd8", 4800};
constexpr SetKind MONSTER_SET{"cd9", 19200};

GamePath SetPath(std::string_view name, const SetKind& kind)
{
    return Format("%s\\Data\\%s.%s", g_szBaseDir, name, kind.extension);
}

GamePath ImagePath(std::string_view folder, std::string_view name)
{
    return Format("%s\\%s\\%s.%s", g_szBaseDir, folder, name, g_szTextureExt.View());
}

bool LoadSetQuietly(SpriteSet& set, std::string_view name, const SetKind& kind)
{
    return set.IsLoaded() || set.Load(SetPath(name, kind), kind.cellCount);
}

void LoadSet(SpriteSet& set, std::string_view name, const SetKind& kind)
{
    if (!name.empty() && !LoadSetQuietly(set, name, kind))
        WriteErrorLog(Format<1024>(MessageText(TEXT_FILE_MISSING), SetPath(name, kind).View()));
}

void LoadTexture(SpriteTexture& texture, std::string_view path, PixelFormat format, TextureTag tag)
{
    if (texture.IsLoaded())
        return;
    texture.slot = g_pTextureManager->Load(path, format, tag);
    texture.size = {static_cast<float>(g_pTextureManager->Width(texture.slot)),
                    static_cast<float>(g_pTextureManager->Height(texture.slot))};
}

void LoadFigureTexture(SpriteTexture& texture, std::string_view name, TextureTag tag = TEXTURE_TAG_MODEL)
{
    if (!name.empty())
        LoadTexture(texture, ImagePath("Char", name), PixelFormat::A1R5G5B5, tag);
}

void LoadFigure(SpriteSheet& sheet, std::string_view name, const SetKind& kind)
{
    LoadFigureTexture(sheet.texture, name);
    LoadSet(sheet.set, name, kind);
}

void LoadCommonTexture(int& slot, std::string_view name, PixelFormat format)
{
    if (slot == NO_TEXTURE)
        slot = g_pTextureManager->Load(TexturePath(name), format, TEXTURE_TAG_PERMANENT);
}

bool HasPalette(std::string_view path)
{
    if (TexturesAreTga())
        return ReadTgaHeader(path).value_or(TgaHeader{}).type == TGA_TYPE_COLOUR_MAPPED;
    return ReadTxbHeader(path).value_or(TxbHeader{}).kind == TXB_KIND_INDEXED;
}

// The arrows in flight are kept in the standing action of the first body's weapons, at every second direction.
void LoadProjectileFrames()
{
    SpriteSet& set = g_aWeaponSprites[0];
    LoadSetQuietly(set, WeaponSetName(1), WEAPON_SET);
    for (int sector = 0; sector < std::ssize(g_aProjectileFrames); ++sector)
        if (const SpriteElement* element = set.Element(2 * sector * SEQUENCE_FRAMES))
            g_aProjectileFrames[sector] = *element;
}

} // namespace

void LoadBodySprites(int body)
{
    if (SpriteSheet* sheet = EntryAt(g_aBodySprites, body); sheet && !sheet->texture.IsLoaded())
        LoadFigure(*sheet, BodySpriteName(body), BODY_SET);
}

void LoadHeadSprites(int head)
{
    if (!InTable(g_aHeadSprites, head))
        return;
    LoadFigure(g_aHeadSprites[head], HeadSpriteName(head), HEAD_SET);
    LoadFigure(g_aHeadExtraSprites[head], HeadExtraSpriteName(head), HEAD_EXTRA_SET);
}

void LoadWeaponSprites(int body)
{
    if (SpriteSet* set = EntryAt(g_aWeaponSprites, body))
        LoadSet(*set, WeaponSetName(body), WEAPON_SET);
}

void LoadHelmetSprites()
{
    LoadFigureTexture(g_HelmetSprites.texture, "Helmet", TEXTURE_TAG_PERMANENT);
    LoadSetQuietly(g_HelmetSprites.set, "Helmet", HELMET_SET);
}

void LoadMonsterSprites(int row)
{
    SpriteSheet* sheet = EntryAt(g_aMonsterSprites, row);
    if (!sheet || sheet->texture.IsLoaded() || MonsterTextureName(row).empty())
        return;
    const GamePath path = ImagePath("Char", MonsterTextureName(row));
    const PixelFormat format = HasPalette(path) ? PixelFormat::A1R5G5B5 : PixelFormat::A8R8G8B8;
    LoadTexture(sheet->texture, path, format, TEXTURE_TAG_ZONE);
    LoadSet(sheet->set, MonsterSetName(row), MONSTER_SET);
}

void LoadEffectSprites(int slot, std::string_view name)
{
    SpriteSheet* sheet = EntryAt(g_aEffectSprites, slot);
    if (!sheet || sheet->texture.IsLoaded() || name.empty())
        return;
    const GamePath path = ImagePath("Effect", name);
    LoadTexture(sheet->texture, path, PixelFormat::A8R8G8B8, TEXTURE_TAG_MODEL);
    if (slot == BOLT_EFFECT_SLOT)
        LoadTextureInto(*g_pParticleSystem, path, slot);
    LoadSet(sheet->set, name, EFFECT_SET);
}

void LoadCommonSpriteAssets()
{
    LoadCommonTexture(g_iEffectTexture, "Effect", PixelFormat::A1R5G5B5);
    LoadCommonTexture(g_iExtEffectTexture, "ExtEffect", PixelFormat::A8R8G8B8);
    LoadCommonTexture(g_iSkillTexture, "Skill", PixelFormat::A1R5G5B5);
    LoadCommonTexture(g_iItemTexture, "Item", PixelFormat::A1R5G5B5);

    for (int weapon = 1; SpriteTexture & texture : g_aiWeaponTexture)
        LoadTexture(texture, ImagePath("Char", WeaponTextureName(weapon++)), PixelFormat::A8R8G8B8, TEXTURE_TAG_MODEL);
    LoadProjectileFrames();

    LoadFigureTexture(g_NpcSprites.texture, "NPC");
    LoadSetQuietly(g_NpcSprites.set, "Npc", NPC_SET);
    LoadFigureTexture(g_EmotionSprites.texture, "Emotion");
    LoadSetQuietly(g_EmotionSprites.set, "Emotion", EMOTION_SET);
}

void FreeMonsterSprites()
{
    g_aMonsterSprites = {};
}

void FreeSpriteSets()
{
    FreeMonsterSprites();
    g_aBodySprites = {};
    g_aHeadSprites = g_aHeadExtraSprites = {};
    g_aEffectSprites = {};
    g_HelmetSprites = g_NpcSprites = g_EmotionSprites = {};
    g_aWeaponSprites = {};
    g_aiWeaponTexture = {};
    g_iEffectTexture = g_iExtEffectTexture = g_iSkillTexture = g_iItemTexture = NO_TEXTURE;
}
