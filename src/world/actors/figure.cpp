/*
 * Works out, for each layer of an actor, which cell of which sprite set to show and which texture
 * goes with it. A Sequence is a set plus the first cell of a row of SEQUENCE_FRAMES; the row
 * follows from action, direction and layer. For a player, PlayerLayerOrder() gives the layers from
 * back to front and PlayerLayer() fills in each of them. Head, head extra and helmet take their
 * place from the body's current frame, so without that frame they are not shown. Nothing here
 * changes the actor.
 */
#include "world/actors/figure.h"

namespace
{

constexpr int VIEW_COUNT = 8;
constexpr int QUARTER_COUNT = 4;
constexpr int HELMET_TYPE_COUNT = 100;
constexpr int HELMET_CELLS_PER_VIEW = 2; // upright and lying

// By view, back to front: Body, Head, head eXtra, Weapon, helmet (Cap) and a gap.
using ViewOrders = std::array<std::string_view, VIEW_COUNT>;
// The place of a letter in this string is cast to its LayerSource, so the string has to follow the
// values of that enum.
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
// An 'x' lets the head extra show under that helmet type, any other character hides it.
constexpr std::string_view HEAD_EXTRA_MARKS =
    "xxxxxxx---" "-xxxxx--x-" "xxxx----xx" "xxx----x-x" "xxxxxxxxxx" "xxxxxxxxxx" "xxxxxxxx-x" "xxxxxxxxxx" "xxxxxxx---" "----------";
// clang-format on
static_assert(HELMET_GROUPS.size() == HELMET_TYPE_COUNT && HEAD_EXTRA_MARKS.size() == HELMET_TYPE_COUNT);

// Unrolls the strings at compile time into one order for each helmet and view. Helmet 1 has group
// b, whose view 2 is "BHXC": body, head, head extra, helmet. Places after the last letter keep
// their initial value, and so do all the places of helmets 90 to 99, whose group m has no letters.
constexpr auto g_aiLayerOrderTable = []
{
    std::array<std::array<LayerOrder, VIEW_COUNT>, HELMET_TYPE_COUNT> table{};
    for (size_t helmet = 0; helmet < table.size(); ++helmet)
        for (size_t view = 0; view < VIEW_COUNT; ++view)
            for (size_t i = 0; const char letter : ORDER_GROUPS[HELMET_GROUPS[helmet] - 'a'][view])
                table[helmet][view][i++] = static_cast<LayerSource>(LAYER_LETTERS.find(letter));
    return table;
}();

constexpr auto g_abHelmetShowsHeadExtra = []
{
    std::array<bool, HELMET_TYPE_COUNT> table{};
    for (size_t helmet = 0; helmet < table.size(); ++helmet)
        table[helmet] = HEAD_EXTRA_MARKS[helmet] == 'x';
    return table;
}();

// Where the pictures of each variant lie on a head's texture, in pixels from those of variant 0.
constexpr int HEAD_VARIANT_COUNT = 5;
using VariantOffsets = std::array<Vec2, HEAD_VARIANT_COUNT>;

// The variants are stacked downward, and go on in a second column where the first is full: for
// head 1, variant 3 starts at (0, 381) and variant 4 at (247, 0). A head without a row here has
// offsets of zero, so all its variants show the same pictures.
constexpr auto g_afHeadVariantUV = SparseTable<VariantOffsets, HEAD_MODEL_COUNT>({
    {0, {{{0, 0}, {0, 97}, {0, 194}, {0, 291}, {0, 388}}}},
    {1, {{{0, 0}, {0, 127}, {0, 254}, {0, 381}, {247, 0}}}},
    {2, {{{0, 0}, {0, 160}, {0, 320}, {256, 0}, {256, 160}}}},
    {10, {{{0, 0}, {0, 106}, {0, 212}, {0, 318}, {252, 0}}}},
    {11, {{{0, 0}, {0, 96}, {0, 192}, {0, 288}, {0, 384}}}},
    {12, {{{0, 0}, {0, 138}, {0, 276}, {253, 0}, {253, 138}}}},
    {40, {{{0, 0}, {0, 90}, {0, 180}, {0, 270}, {0, 360}}}},
    {80, {{{0, 0}, {0, 95}, {0, 190}, {0, 285}, {0, 380}}}},
    {90, {{{0, 0}, {0, 68}, {0, 136}, {0, 204}, {0, 272}}}},
});

constexpr auto g_afHeadExtraVariantUV = SparseTable<VariantOffsets, HEAD_MODEL_COUNT>({
    {11, {{{0, 0}, {0, 191}, {0, 382}, {0, 573}, {0, 764}}}},
});

// The weapon's frames are chosen by body, because they must fit its movements; the weapon itself
// only chooses the texture, in PlayerLayerTexture(). Any track other than the three named ones
// counts as the weapon.
const SpriteIndex* PlayerSet(const Actor& player, int track)
{
    switch (track)
    {
    case TRACK_BODY: return EntryAt(g_apBodySpriteIndex, player.m_iBody);
    case TRACK_HEAD: return EntryAt(g_apHeadSpriteIndex, player.m_iHead);
    case TRACK_HEAD_EXTRA: return EntryAt(g_apHeadExtraSpriteIndex, player.m_iHead);
    default: return EntryAt(g_apWeaponSpriteIndex, player.m_iBody);
    }
}

// Relies on the numbering of the actions: those up to ACTION_SHOP have eight directions, the later
// ones four.
bool HasEightViews(const Actor& actor)
{
    return actor.m_iKind == ACTOR_KIND_PLAYER && actor.m_iAction <= ACTION_SHOP;
}

// The weapon shows in actions numbered above ACTION_STANCE; a wand also shows while its bearer
// casts or uses a skill, wherever those two are numbered.
bool ShowsWeapon(const Actor& player)
{
    const bool conjuring = player.m_iAction == ACTION_CAST || player.m_iAction == ACTION_SKILL;
    return player.m_iAction > ACTION_STANCE || (conjuring && player.m_iWeapon == WEAPON_WAND);
}

// A helmet number outside the table hides the head extra too.
bool ShowsHeadExtra(const Actor& player)
{
    return InTable(g_abHelmetShowsHeadExtra, player.m_iHelmet) && g_abHelmetShowsHeadExtra[player.m_iHelmet];
}

// Each track keeps its own frame and ticks. The ticks are cut to whole ones, as the evaluation
// takes an integer.
SpriteEvalParams TrackLayer(const Actor& player, PlayerTrack track)
{
    return {.m_pElement = LayerSequence(player, track).Frame(player.m_afLayerFrame[track]),
            .m_iTicks = Truncate(player.m_afLayerTicks[track])};
}

// Hangs a head track on the body: the pivot of the body's current element becomes the layer's
// offset, so the head follows the body from frame to frame. The variant only shifts the source
// rectangle on the texture. Without a body element, or with a head or variant outside the table,
// the layer stays empty.
SpriteEvalParams HeadLayer(const Actor& player, PlayerTrack track, std::span<const VariantOffsets> variantsByHead)
{
    const SpriteElement* body = TrackLayer(player, TRACK_BODY).m_pElement;
    const VariantOffsets* variants = EntryAt(variantsByHead, player.m_iHead);
    const Vec2* variant = variants ? EntryAt(*variants, player.m_iHeadVariant) : nullptr;
    if (!body || !variant)
        return {};

    SpriteEvalParams layer = TrackLayer(player, track);
    layer.m_fOffsetX = body->m_fX;
    layer.m_fOffsetY = body->m_fY;
    layer.m_fOffsetU = variant->x;
    layer.m_fOffsetV = variant->y;
    return layer;
}

// The helmet has no track or ticks of its own. It takes one still picture for the view and hangs
// it on the anchor of the body's current element. Helmets count from 1, and anything lower means
// none.
SpriteEvalParams HelmetLayer(const Actor& player)
{
    const SpriteElement* body = TrackLayer(player, TRACK_BODY).m_pElement;
    if (!body || player.m_iHelmet < 1)
        return {};

    // Each helmet has 8 views of 2 cells. Helmet 3 in view 5 gives view 2 * 8 + 5 = 21, thus cell
    // 42 upright and 43 when the player dies.
    const int view = (player.m_iHelmet - 1) * VIEW_COUNT + PlayerView(player);
    const int cell = view * HELMET_CELLS_PER_VIEW + (player.m_iAction == ACTION_DIE ? 1 : 0);
    return {.m_pElement = g_pHelmetSpriteIndex.Element(cell),
            .m_fOffsetX = body->m_fAnchorX,
            .m_fOffsetY = body->m_fAnchorY};
}

} // namespace

// Rows are ordered by action, then layer, then direction. Action 0, layer 1 and direction 2 give
// row (0 + 1) * 4 + 2 = 6, which starts at cell 120. A row number outside the table yields a
// sequence without a set, whose Frame() is null.
Sequence MonsterSequence(int row, int layer, int action, int direction)
{
    const int sequence = (action * ACTOR_LAYER_COUNT + layer) * QUARTER_COUNT + direction;
    return {EntryAt(g_apMonsterSpriteIndex, row), sequence * SEQUENCE_FRAMES};
}

Sequence LayerSequence(const Actor& actor, int layer, int action, int direction)
{
    switch (actor.m_iKind)
    {
    // The stride is eight directions for every action, also for those with only four sectors:
    // action 2 in direction 3 is row 19 and starts at cell 380.
    case ACTOR_KIND_PLAYER: return {PlayerSet(actor, layer), (action * VIEW_COUNT + direction) * SEQUENCE_FRAMES};
    case ACTOR_KIND_MONSTER: return MonsterSequence(actor.m_iModel, layer, action, direction);
    // All NPCs share one set, in which the model takes the place of the action: model 3 in
    // direction 1 starts at cell 260. Action and layer are ignored.
    case ACTOR_KIND_NPC: return {&g_pNpcSpriteIndex, (actor.m_iModel * QUARTER_COUNT + direction) * SEQUENCE_FRAMES};
    default: return {};
    }
}

Sequence LayerSequence(const Actor& actor, int layer)
{
    // The direction must be of the kind that the action's rows use, or the figure would show
    // another view.
    return LayerSequence(actor, layer, actor.m_iAction, HasEightViews(actor) ? actor.m_iDir8 : actor.m_iDir4);
}

Sequence EmotionSequence(const Actor& actor, int part)
{
    // Emotions count from 1. With 0 the cells turn negative, and Element() answers null for them.
    return {&g_pEmotionSpriteIndex, ((actor.m_iEmotion - 1) * EMOTION_PART_COUNT + part) * SEQUENCE_FRAMES};
}

const SpriteTexture* CreatureTexture(const Actor& actor)
{
    // Every actor that is not an NPC is looked up as a monster, so this is not for players.
    return actor.m_iKind == ACTOR_KIND_NPC ? &g_iNpcTexture : EntryAt(g_aiMonsterTexture, actor.m_iModel);
}

int PlayerView(const Actor& actor)
{
    // The four sectors fall on views 1, 3, 5 and 7; sector 2, for example, is view 5.
    return HasEightViews(actor) ? actor.m_iDir8 : 2 * actor.m_iDir4 + 1;
}

// Only the helmet is checked against the table; the view has to be 0 to 7, as PlayerView() gives
// it.
LayerOrder PlayerLayerOrder(int helmet, int view)
{
    return InTable(g_aiLayerOrderTable, helmet) ? g_aiLayerOrderTable[helmet][view] : LayerOrder{};
}

const SpriteTexture* PlayerLayerTexture(const Actor& player, LayerSource source)
{
    switch (source)
    {
    case LAYER_BODY: return EntryAt(g_aiBodyTexture, player.m_iBody);
    case LAYER_HEAD: return EntryAt(g_aiHeadTexture, player.m_iHead);
    case LAYER_HEAD_EXTRA: return EntryAt(g_aiHeadExtraTexture, player.m_iHead);
    // Weapon types count from 1 and textures from 0, so an unarmed player, with type 0, looks up
    // -1 and gets null.
    case LAYER_WEAPON: return EntryAt(g_aiWeaponTexture, player.m_iWeapon - 1);
    case LAYER_HELMET: return &g_iHelmetTexture;
    default: return nullptr;
    }
}

// Picks the element and offsets by layer. A layer that is hidden in this pose matches no branch
// and keeps a null element.
SpriteEvalParams PlayerLayer(const Actor& player, LayerSource source)
{
    SpriteEvalParams layer;
    if (source == LAYER_BODY)
        layer = TrackLayer(player, TRACK_BODY);
    else if (source == LAYER_HEAD)
        layer = HeadLayer(player, TRACK_HEAD, g_afHeadVariantUV);
    else if (source == LAYER_HEAD_EXTRA && ShowsHeadExtra(player))
        layer = HeadLayer(player, TRACK_HEAD_EXTRA, g_afHeadExtraVariantUV);
    else if (source == LAYER_WEAPON && ShowsWeapon(player))
        layer = TrackLayer(player, TRACK_WEAPON);
    else if (source == LAYER_HELMET)
        layer = HelmetLayer(player);
    // Set last, since the branches replace the whole layer. A hidden layer may get a texture as
    // well; its null element still keeps Shows() false.
    layer.m_pTexture = PlayerLayerTexture(player, source);
    return layer;
}
