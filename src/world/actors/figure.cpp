#include "world/actors/figure.h"

namespace
{

constexpr int VIEW_COUNT = 8;
constexpr int QUARTER_COUNT = 4;
constexpr int HELMET_TYPE_COUNT = 100;
constexpr int HELMET_CELLS_PER_VIEW = 2; // upright and lying

// By view, back to front: Body, Head, head eXtra, Weapon, helmet (Cap) and a gap.
using ViewOrders = std::array<std::string_view, VIEW_COUNT>;
constexpr std::string_view LAYER_LETTERS = " BHXWC.";

// clang-format off
constexpr std::array<ViewOrders, 13> ORDER_GROUPS{{
    {"XBH",  "XBHW.",  "BHX",  "B.HWX",  "BHX",  "B.HWX",  "BHX",  "XBHW."},  // a
    {"XBHC", "XBHCW.", "BHXC", "B.HCWX", "BHCX", "B.HCWX", "BHXC", "XBHCW."}, // b
    {"XBHC", "XBHCW.", "BHCX", "B.HCWX", "BHCX", "B.HCWX", "BHCX", "XBHCW."}, // c
    {"XBHC", "XBHCW.", "BHXC", "B.HCWX", "BHXC", "B.HCWX", "BHXC", "XBHCW."}, // d
    {"XBHC", "XBHCW.", "BHCX", "B.HCWX", "BCHX", "B.HCWX", "BHCX", "XBHCW."}, // e
    {"XBHC", "XBHCW.", "BHXC", "B.HCWX", "BCHX", "B.HCWX", "BHXC", "XBHCW."}, // f
    {"XCBH", "XCBHW.", "BHCX", "B.HCWX", "BHCX", "B.HCWX", "BHCX", "XCBHW."}, // g
    {"XCBH", "XCBHW.", "BHXC", "B.HCWX", "BHCX", "B.HCWX", "BHXC", "XCBHW."}, // h
    {"XBHC", "XBHCW.", "BHCX", "CB.HWX", "CBHX", "CB.HWX", "BHCX", "XBHCW."}, // i
    {"XBHC", "XBHCW.", "BHXC", "B.CHWX", "BCHX", "B.CHWX", "BHXC", "XBHCW."}, // j
    {"XBHC", "XBHCW.", "BHXC", "B.CHWX", "BHX",  "B.CHWX", "BHXC", "XBHCW."}, // k
    {"XBHC", "XBHW.C", "BHXC", "B.HWXC", "BHXC", "B.HWXC", "BHXC", "XBHW.C"}, // l
    {},                                                                       // m
}};

// By helmet type, in tens: its group above, and whether it lets the head extra show.
constexpr std::string_view HELMET_GROUPS =
    "abcccccccc" "dccccecccc" "cccccccccc" "cccccccccf" "cbggggghcc" "ciiiiiiiii" "ibbbbbbccc" "hhhhggggjj" "jjkkkkjlll" "mmmmmmmmmm";
constexpr std::string_view HELMET_SHOWS_HEAD_EXTRA =
    "xxxxxxx---" "-xxxxx--x-" "xxxx----xx" "xxx----x-x" "xxxxxxxxxx" "xxxxxxxxxx" "xxxxxxxx-x" "xxxxxxxxxx" "xxxxxxx---" "----------";
// clang-format on
static_assert(HELMET_GROUPS.size() == HELMET_TYPE_COUNT && HELMET_SHOWS_HEAD_EXTRA.size() == HELMET_TYPE_COUNT);

constexpr auto LAYER_ORDERS = []
{
    std::array<std::array<LayerOrder, VIEW_COUNT>, ORDER_GROUPS.size()> orders{};
    for (size_t group = 0; group < orders.size(); ++group)
        for (size_t view = 0; view < VIEW_COUNT; ++view)
            for (size_t i = 0; const char letter : ORDER_GROUPS[group][view])
                orders[group][view][i++] = static_cast<LayerSource>(LAYER_LETTERS.find(letter));
    return orders;
}();

// Where the pictures of variants 1 to 4 lie on a head's texture, in pixels from those of variant 0.
struct VariantOffsets
{
    LayerSource source;
    int head;
    std::array<Vec2, 4> offsets;
};

constexpr std::array<VariantOffsets, 10> VARIANT_OFFSETS{{
    {LAYER_HEAD, 0, {{{0, 97}, {0, 194}, {0, 291}, {0, 388}}}},
    {LAYER_HEAD, 1, {{{0, 127}, {0, 254}, {0, 381}, {247, 0}}}},
    {LAYER_HEAD, 2, {{{0, 160}, {0, 320}, {256, 0}, {256, 160}}}},
    {LAYER_HEAD, 10, {{{0, 106}, {0, 212}, {0, 318}, {252, 0}}}},
    {LAYER_HEAD, 11, {{{0, 96}, {0, 192}, {0, 288}, {0, 384}}}},
    {LAYER_HEAD, 12, {{{0, 138}, {0, 276}, {253, 0}, {253, 138}}}},
    {LAYER_HEAD, 40, {{{0, 90}, {0, 180}, {0, 270}, {0, 360}}}},
    {LAYER_HEAD, 80, {{{0, 95}, {0, 190}, {0, 285}, {0, 380}}}},
    {LAYER_HEAD, 90, {{{0, 68}, {0, 136}, {0, 204}, {0, 272}}}},
    {LAYER_HEAD_EXTRA, 11, {{{0, 191}, {0, 382}, {0, 573}, {0, 764}}}},
}};
constexpr int HEAD_VARIANT_COUNT = 5;

Vec2 VariantOffset(const Actor& player, LayerSource source)
{
    if (player.m_iHeadVariant > 0)
        for (const VariantOffsets& row : VARIANT_OFFSETS)
            if (row.source == source && row.head == player.m_iHead)
                return row.offsets[player.m_iHeadVariant - 1];
    return {};
}

template <typename Table>
const SpriteSet* SetAt(const Table& sheets, int index)
{
    const SpriteSheet* sheet = EntryAt(sheets, index);
    return sheet ? &sheet->set : nullptr;
}

template <typename Table>
const SpriteTexture* TextureAt(const Table& sheets, int index)
{
    const SpriteSheet* sheet = EntryAt(sheets, index);
    return sheet ? &sheet->texture : nullptr;
}

const SpriteSet* PlayerSet(const Actor& player, int track)
{
    switch (track)
    {
    case TRACK_BODY: return SetAt(g_aBodySprites, player.m_iBody);
    case TRACK_HEAD: return SetAt(g_aHeadSprites, player.m_iHead);
    case TRACK_HEAD_EXTRA: return SetAt(g_aHeadExtraSprites, player.m_iHead);
    default: return EntryAt(g_aWeaponSprites, player.m_iBody);
    }
}

bool HasEightViews(const Actor& actor)
{
    return actor.m_iKind == ACTOR_KIND_PLAYER && actor.m_iAction <= ACTION_SHOP;
}

bool ShowsWeapon(const Actor& player)
{
    const bool conjuring = player.m_iAction == ACTION_CAST || player.m_iAction == ACTION_SKILL;
    return player.m_iAction > ACTION_STANCE || (conjuring && player.m_iWeapon == WEAPON_WAND);
}

bool ShowsLayer(const Actor& player, LayerSource source)
{
    const bool knownVariant = player.m_iHeadVariant >= 0 && player.m_iHeadVariant < HEAD_VARIANT_COUNT;
    const char* showsExtra = EntryAt(HELMET_SHOWS_HEAD_EXTRA, player.m_iHelmet);
    switch (source)
    {
    case LAYER_HEAD: return knownVariant;
    case LAYER_HEAD_EXTRA: return knownVariant && showsExtra && *showsExtra == 'x';
    case LAYER_WEAPON: return ShowsWeapon(player);
    case LAYER_HELMET: return player.m_iHelmet >= 1;
    default: return source == LAYER_BODY;
    }
}

const SpriteElement* CurrentFrame(const Actor& player, int track)
{
    return LayerSequence(player, track).Frame(player.m_afLayerFrame[track]);
}

const SpriteElement* HelmetFrame(const Actor& player)
{
    const int view = (player.m_iHelmet - 1) * VIEW_COUNT + PlayerView(player);
    return g_HelmetSprites.set.Element(view * HELMET_CELLS_PER_VIEW + (player.m_iAction == ACTION_DIE ? 1 : 0));
}

} // namespace

Sequence MonsterSequence(int row, int layer, int action, int direction)
{
    const int sequence = (action * ACTOR_LAYER_COUNT + layer) * QUARTER_COUNT + direction;
    return {SetAt(g_aMonsterSprites, row), sequence * SEQUENCE_FRAMES};
}

Sequence LayerSequence(const Actor& actor, int layer, int action, int direction)
{
    switch (actor.m_iKind)
    {
    case ACTOR_KIND_PLAYER: return {PlayerSet(actor, layer), (action * VIEW_COUNT + direction) * SEQUENCE_FRAMES};
    case ACTOR_KIND_MONSTER: return MonsterSequence(actor.m_iModel, layer, action, direction);
    case ACTOR_KIND_NPC: return {&g_NpcSprites.set, (actor.m_iModel * QUARTER_COUNT + direction) * SEQUENCE_FRAMES};
    default: return {};
    }
}

Sequence LayerSequence(const Actor& actor, int layer)
{
    return LayerSequence(actor, layer, actor.m_iAction, HasEightViews(actor) ? actor.m_iDir8 : actor.m_iDir4);
}

Sequence EmotionSequence(const Actor& actor, int part)
{
    return {&g_EmotionSprites.set, ((actor.m_iEmotion - 1) * EMOTION_PART_COUNT + part) * SEQUENCE_FRAMES};
}

const SpriteSheet* CreatureSheet(const Actor& actor)
{
    return actor.m_iKind == ACTOR_KIND_NPC ? &g_NpcSprites : EntryAt(g_aMonsterSprites, actor.m_iModel);
}

int PlayerView(const Actor& actor)
{
    return HasEightViews(actor) ? actor.m_iDir8 : 2 * actor.m_iDir4 + 1;
}

LayerOrder PlayerLayerOrder(int helmet, int view)
{
    const char* group = EntryAt(HELMET_GROUPS, helmet);
    return group ? LAYER_ORDERS[*group - 'a'][view] : LayerOrder{};
}

const SpriteTexture* PlayerLayerTexture(const Actor& player, LayerSource source)
{
    switch (source)
    {
    case LAYER_BODY: return TextureAt(g_aBodySprites, player.m_iBody);
    case LAYER_HEAD: return TextureAt(g_aHeadSprites, player.m_iHead);
    case LAYER_HEAD_EXTRA: return TextureAt(g_aHeadExtraSprites, player.m_iHead);
    case LAYER_WEAPON: return EntryAt(g_aiWeaponTexture, player.m_iWeapon - 1);
    case LAYER_HELMET: return &g_HelmetSprites.texture;
    default: return nullptr;
    }
}

std::optional<FigureLayer> PlayerLayer(const Actor& player, LayerSource source)
{
    if (!ShowsLayer(player, source))
        return std::nullopt;

    FigureLayer layer{.texture = PlayerLayerTexture(player, source)};
    if (source == LAYER_HELMET)
        layer.element = HelmetFrame(player);
    else
    {
        const int track = source - LAYER_BODY;
        layer.element = CurrentFrame(player, track);
        layer.params.ticks = Truncate(player.m_afLayerTicks[track]);
    }
    if (!layer.element || !layer.texture)
        return std::nullopt;
    if (source == LAYER_BODY || source == LAYER_WEAPON)
        return layer;

    const SpriteElement* body = CurrentFrame(player, TRACK_BODY);
    if (!body)
        return std::nullopt;
    layer.params.offset = source == LAYER_HELMET ? body->m_vAnchor : body->m_vPivot;
    layer.params.textureOffset = VariantOffset(player, source);
    return layer;
}
