// The game batch and the frames of both links, fed straight to the dispatcher and the frame decoder of a client that
// entered its world once and has no socket since. After a batch the player visits every panel that shows what the
// server sent. Between inputs only what a batch or that visit changes is set back.
#include "app/config.h"
#include "app/flow/loading.h"
#include "common/friends.h"
#include "common/guild.h"
#include "common/items.h"
#include "common/npc_event.h"
#include "common/own_values.h"
#include "common/party.h"
#include "common/shop.h"
#include "common/skills.h"
#include "common/trade.h"
#include "fuzz/fast_targets.h"
#include "fuzz/panel_visit.h"
#include "fuzz/seeds.h"
#include "fuzz/targets.h"
#include "fuzz/waits_end.h"
#include "fuzz/way_out.h"
#include "net/batch/dispatcher.h"
#include "net/batch/message_types.h"
#include "net/connection.h"
#include "net/frame.h"
#include "net/login.h"
#include "net/protocol.h"
#include "render/camera.h"
#include "render/particle_system.h"
#include "sample/server/protocol.h"
#include "ui/item_description.h"
#include "ui/mouse.h"
#include "ui/panel_manager.h"
#include "world/actors/actor.h"
#include "world/camera_modes.h"
#include "world/effects/projectiles.h"
#include "world/effects/skill_effects.h"
#include "world/ground_items.h"
#include "world/zone/zone.h"

#include <algorithm>
#include <functional>

namespace
{

using sample::Bytes;
using sample::Join;
using sample::Message;

// The payload of one frame at most, and the batch that fills it.
constexpr size_t MAX_BATCH_BYTES = MAX_FRAME_PAYLOAD - 4;

// Room for the separators of a batch of the smallest messages.
constexpr size_t MAX_PIECES_INPUT = 3 * MAX_FRAME_PAYLOAD;

// A frame piece whose length field is zero gets the true length; any other is sent as it is.
constexpr u16 AUTOMATIC_LENGTH = 0;
constexpr u8 LOGIN_LINK_FLAG = 1;

constexpr int CAMERA_SETTLING_FRAMES = 60;

// Copies of the world as it was just entered, each put back before an input.
class Snapshot
{
public:
    template <typename T>
    void Keep(T& global)
    {
        m_restore.push_back([&global, copy = global] { global = copy; });
    }

    void Restore() const
    {
        for (const auto& restore : m_restore)
            restore();
    }

private:
    std::vector<std::function<void()>> m_restore;
};

void KeepWorld(Snapshot& world)
{
    world.Keep(g_pActorTable);
    world.Keep(g_pActorIdMap);
    world.Keep(g_pGroundItemTable);
    world.Keep(g_pGroundItemIdMap);
    world.Keep(g_aProjectiles);
    world.Keep(g_aSkillEffects);
    world.Keep(g_wOwnId);
    world.Keep(g_wOwnSlot);
    world.Keep(g_iZone);
    world.Keep(g_aZonePoints);
    world.Keep(g_nMiniMapPoints);
    world.Keep(g_iClientPhase);
    world.Keep(g_iClientScreen);
    world.Keep(g_aiWorldPartState);
    world.Keep(g_aServerRecord);
    world.Keep(g_nServerRecords);
    world.Keep(g_aCharacterSlot);
    world.Keep(g_iReplyStatus);
    world.Keep(g_iConnectionState);
}

void KeepPlayer(Snapshot& player)
{
    player.Keep(g_aInventory);
    player.Keep(g_aEquipment);
    player.Keep(g_aBank);
    player.Keep(g_aiBankIndex);
    player.Keep(g_nBankItems);
    player.Keep(g_aSkill);
    player.Keep(g_nSkills);
    player.Keep(g_aiSkillLevel);
    player.Keep(g_aShopRow);
    player.Keep(g_nShopRows);
    player.Keep(g_aTradeInventory);
    player.Keep(g_aTradeOffer);
    player.Keep(g_aTradePartnerOffer);
    player.Keep(g_iTradeState);
    player.Keep(g_iTradePartnerState);
    player.Keep(g_aFriend);
    player.Keep(g_nFriends);
    player.Keep(g_Party);
    player.Keep(g_Guild);
    player.Keep(g_awEventChoice);
    player.Keep(g_awGuildNameChoice);
    player.Keep(g_iMoney);
}

// What the panels show besides the tables: where they are and how far they are scrolled, what is selected in them,
// and where the cursor is.
void KeepInterface(Snapshot& shown)
{
    shown.Keep(g_aPanelState);
    shown.Keep(g_bFriendListMode);
    shown.Keep(g_iSelectedFriend);
    shown.Keep(g_iSelectedPartyMember);
    shown.Keep(g_nPartyListRows);
    shown.Keep(g_iSelectedGuildMember);
    shown.Keep(g_nGuildListRows);
    shown.Keep(g_iItemDescPanel);
    shown.Keep(g_ItemDescText);
    shown.Keep(g_nItemDescLines);
    shown.Keep(g_iShopTotal);
    shown.Keep(g_iCursorX);
    shown.Keep(g_iCursorY);
    shown.Keep(g_iPrevCursorX);
    shown.Keep(g_iPrevCursorY);
}

// What the camera was, which a press on the world picks by.
void KeepView(Snapshot& view)
{
    view.Keep(*g_pCamera);
    view.Keep(g_fCameraYaw);
    view.Keep(g_fCameraYawSpeed);
    view.Keep(g_fCameraPitch);
    view.Keep(g_fCameraDistance);
    view.Keep(g_vCameraTarget);
    view.Keep(g_vCameraLook);
    view.Keep(g_vCameraVelocity);
    view.Keep(g_bCameraSmoothFollow);
    view.Keep(g_mBillboard);
    view.Keep(g_fBillboardYaw);
    view.Keep(g_vCameraEye);
    view.Keep(g_vCameraDir);
    view.Keep(g_vCameraRight);
    view.Keep(g_mView);
    view.Keep(g_mInverseView);
}

struct ResidentWorld
{
    FuzzClient client;
    Snapshot snapshot;
    std::vector<PanelId> openPanels; // from bottom to top
};

// The client enters its world once per process. Its socket is closed then: nothing that an input makes it send can
// leave, and nothing can arrive but the input.
ResidentWorld& World()
{
    // At exit this stops the client while its globals, and the thread's own text converters, are still there.
    thread_local ResidentWorld world;
    static const bool entered = []
    {
        SkipRasterising();
        world.client.Reset();
        world.client.EnterWorld();
        // The camera comes to rest behind the own character.
        world.client.RunFrames(CAMERA_SETTLING_FRAMES);
        CloseSocket(g_hSocket);
        g_hSocket = NO_SOCKET;
        world.client.server.Disconnect();
        KeepWorld(world.snapshot);
        KeepPlayer(world.snapshot);
        KeepInterface(world.snapshot);
        KeepView(world.snapshot);
        world.openPanels.assign(PanelStack().begin(), PanelStack().end());
        return true;
    }();
    (void)entered;
    return world;
}

// The panels that were open when the world was entered are open again, and of those only the pinned ones stay.
void BeginInput()
{
    const ResidentWorld& world = World();
    CloseEveryPanel();
    world.snapshot.Restore();
    for (const PanelId id : world.openPanels)
        OpenPanel(id);
    CloseAllPanels();
    ForgetParkedActor();
    g_pParticleSystem->Clear();
    g_nSendQueueBytes = 0;
    g_iIdleFrames = 0;
    g_bPingPending = false;
}

Bytes JoinedBatch(std::span<const u8> input)
{
    Bytes batch;
    for (const Bytes& message : SplitInput(input))
        batch.Append(message);
    return batch.Slice(0, std::min(batch.size(), MAX_BATCH_BYTES));
}

// The ways out are those of the panels that the batch opened: the visit opens some where no player could, such as the
// own shop's list with no shop being set up. Afterwards the panels are shown again as the visit left them.
void CheckRulesOfWorld(const std::vector<PanelId>& openedByBatch)
{
    const std::vector<PanelId> visited(PanelStack().begin(), PanelStack().end());
    const auto visitedStates = g_aPanelState;
    for (const PanelId panel : visited)
    {
        if (std::ranges::count(openedByBatch, panel) == 0)
            ClosePanel(panel);
    }
    CheckWayOutOfWorld(World().client);
    CheckOwnCastEnds(World().client);

    CloseEveryPanel();
    for (const PanelId panel : visited)
        OpenPanel(panel);
    g_aPanelState = visitedStates;
}

// The messages of the input, one to a piece, are one batch, and then the panels show what it left. What the frames
// make of it is the world target's.
void RunBatch(std::span<const u8> input)
{
    BeginInput();
    DispatchGameServerMessages(JoinedBatch(input));
    const std::vector<PanelId> opened(PanelStack().begin(), PanelStack().end());
    VisitPanels();
    CheckRulesOfWorld(opened);
}

struct Splits
{
    bool loginLink = false;
    std::vector<size_t> reads; // bytes per read, in turn
};

Splits ReadSplits(const Bytes& piece)
{
    Splits splits{.loginLink = (piece.U8At(0) & LOGIN_LINK_FLAG) != 0};
    for (size_t offset = 1; offset + 1 < piece.size(); offset += 2)
        splits.reads.push_back(piece.U16At(offset));
    return splits;
}

// A piece is a frame's header and its plain payload, which is scrambled here with the salt of the header.
Bytes Wire(std::span<const Bytes> frames, std::string_view key)
{
    Bytes wire;
    std::array<u8, FRAME_HEADER_SIZE + MAX_FRAME_PAYLOAD> buffer;
    for (const Bytes& frame : frames)
    {
        const Bytes payload = frame.Slice(FRAME_HEADER_SIZE, std::min(frame.size(), buffer.size()) -
                                                                 std::min(frame.size(), FRAME_HEADER_SIZE));
        const auto salt = static_cast<u8>(~frame.U8At(2));
        const auto encoded = EncodeFrame(buffer, payload, {.key = key, .tag = static_cast<u8>(frame.U8At(3))}, salt);
        Bytes bytes(encoded.begin(), encoded.end());
        if (frame.U16At(0) != AUTOMATIC_LENGTH)
            bytes.U16(0, frame.U16At(0));
        wire.Append(bytes);
    }
    return wire;
}

// The first piece tells the link and how the reads split the stream; the others are the frames.
void RunFrames(std::span<const u8> input)
{
    BeginInput();
    const Pieces pieces = SplitInput(input);
    const Splits splits = ReadSplits(pieces.front());
    const std::string_view key = splits.loginLink ? g_Protocol.loginKey.View() : g_Protocol.gameKey.View();
    const Bytes wire = Wire(std::span(pieces).subspan(1), key);

    static FrameDecoder decoder;
    decoder.Reset();
    for (size_t offset = 0, read = 0; offset < wire.size(); ++read)
    {
        const size_t wanted = splits.reads.empty() ? wire.size() : splits.reads[read % splits.reads.size()];
        const std::span<u8> room = decoder.Room();
        const size_t count = std::clamp<size_t>(wanted, 1, std::min(room.size(), wire.size() - offset));
        std::copy_n(wire.begin() + static_cast<std::ptrdiff_t>(offset), count, room.begin());
        offset += count;
        if (const auto stream = decoder.Decode(count, key); stream && !stream->empty())
            splits.loginLink ? HandleLoginMessages(*stream) : HandleGameMessages(*stream);
    }
}

Bytes FramePiece(const Bytes& payload, u8 salt = 0x5A)
{
    return Bytes().U16(0, AUTOMATIC_LENGTH).U8(2, static_cast<u8>(~salt)).U8(3, 0).Append(payload);
}

Bytes SplitPiece(bool loginLink, std::initializer_list<int> reads)
{
    Bytes piece = Bytes().U8(0, loginLink ? LOGIN_LINK_FLAG : 0);
    for (const int read : reads)
        piece.U16(piece.size(), read);
    return piece;
}

Bytes Repeated(const Bytes& message, size_t count)
{
    Bytes messages;
    for (size_t i = 0; i < count; ++i)
        messages.Append(message);
    return messages;
}

std::vector<Bytes> BatchSeeds()
{
    const std::vector<Bytes> every = EveryBatchMessage();
    std::vector<Bytes> seeds{JoinInput(every)};
    for (const Bytes& message : every)
        seeds.push_back(message);

    // Tables filled to their last row and one row past it, and floods: many answers between two sends, and the most
    // actors and items that one batch can hold.
    for (const int beyond : {0, 1})
    {
        const std::vector<Bytes> full = FullTableMessages(beyond);
        seeds.push_back(JoinInput(full));
        seeds.insert(seeds.end(), full.begin(), full.end());
    }
    seeds.push_back(JoinInput(Pieces(8000, Message(GS_BATCH_PING))));
    for (const BatchMessage type : {GS_PLAYER_APPEAR, GS_MONSTER_APPEAR, GS_GROUND_ITEM_APPEAR, GS_CHAT})
    {
        const Bytes& message = *std::ranges::find(every, type, [](const Bytes& bytes) { return bytes.U32At(0); });
        seeds.push_back(JoinInput(Pieces(MAX_BATCH_BYTES / message.size(), message)));
    }
    return seeds;
}

std::vector<Bytes> FrameSeeds()
{
    using namespace sample;
    const Bytes record = CharacterRecord({.name = "Aldric", .look = {.body = 3}}, 23);
    const Bytes server = sample::ServerRecord("青雲山", 1, 100);
    const Bytes batch = Batch(Join({Message(GS_BATCH_PING), Message(GS_KEEPALIVE_PROBE)}));
    std::vector<Bytes> seeds{
        JoinInput({SplitPiece(false, {}), FramePiece(Join({Message(GS_PING), Message(GS_PONG)})),
                   FramePiece(Message(GS_HELLO, 20).Text(4, GAME_GREETING)),
                   FramePiece(Message(GS_ACCOUNT_REQUEST, 14).Text(4, ACCOUNT_TAG)), FramePiece(Message(GS_LOGIN_OK)),
                   FramePiece(Join({Message(GS_CHARACTER_LIST), record, Bytes(92), record}))}),
        JoinInput({SplitPiece(false, {5, 1, 300}), FramePiece(Message(GS_REPLY_STATUS).U8(4, 0xFF)), FramePiece({}),
                   FramePiece(Message(GS_REPLY_STATUS_1)), FramePiece(Message(GS_REPLY_STATUS_2)),
                   FramePiece(Join({Message(GS_ERROR_17), Message(GS_DISCONNECT)}))}),
        JoinInput({SplitPiece(true, {3}), FramePiece(Message(LS_HELLO, 21).Text(4, LOGIN_GREETING)),
                   FramePiece(Join({Message(LS_PING), Message(LS_PONG), Message(LS_ERROR_23)})),
                   FramePiece(Message(LS_ACCOUNT_REQUEST, 14).Text(4, ACCOUNT_TAG)),
                   FramePiece(Join({Message(LS_SERVER_LIST).U8(4, 21), Repeated(server, 21)}))}),
        JoinInput({SplitPiece(false, {FRAME_HEADER_SIZE + 9}), FramePiece(batch), FramePiece(batch)}),
    };

    // Every message of the batch, and floods of answers: as many pings as one frame holds, in one read.
    seeds.push_back(JoinInput(
        {SplitPiece(false, {}), FramePiece(Batch({})), FramePiece(Batch(Repeated(Message(GS_LOGOUT_LOCK), 2)))}));
    Bytes everything = Message(GS_GAME_BATCH);
    for (const Bytes& message : EveryBatchMessage())
        everything.Append(message);
    seeds.push_back(JoinInput({SplitPiece(false, {1000}), FramePiece(everything.Slice(0, MAX_FRAME_PAYLOAD))}));
    seeds.push_back(JoinInput({SplitPiece(false, {}), FramePiece(Repeated(Message(GS_PING), MAX_FRAME_PAYLOAD / 4))}));
    seeds.push_back(
        JoinInput({SplitPiece(false, {}), FramePiece(Batch(Repeated(Message(GS_BATCH_PING), MAX_BATCH_BYTES / 4)))}));
    return seeds;
}

constexpr FastTarget LINKS[] = {
    {"batch", MAX_PIECES_INPUT, true, RunBatch, BatchSeeds},
    {"frames", MAX_PIECES_INPUT, true, RunFrames, FrameSeeds},
};

} // namespace

std::span<const FastTarget> LinkTargets()
{
    return LINKS;
}
