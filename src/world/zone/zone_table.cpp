/*
 * Holds the fixed table of zones and finds a row by its zone number. The rows are static data, so
 * a reference from ZoneInfoOf stays valid for the whole run.
 */
#include "common/lookup.h"
#include "world/zone/zone.h"

namespace
{

// A row's position is its zone number, so rows must not be reordered or removed from the middle.
// The two names can differ: row 31 shows Prison but loads the files of 31PrisonA. The texture size
// comes before the image size, so row 1 uses 310 by 332 of a 512 by 512 texture.
constexpr std::array<ZoneInfo, 34> g_aZones{{
    {"UnKnown", "00UnKnown", {64, 64}, {37, 34}},
    {"DragonMt", "01DragonMt", {512, 512}, {310, 332}},
    {"HolySpiritMt", "02HolySpiritMt", {512, 512}, {332, 310}},
    {"Frontier", "03Frontier", {512, 512}, {269, 267}},
    {"KumuFortress", "04KumuFortress", {512, 512}, {266, 266}},
    {"BraveBridge", "05BraveBridge", {512, 256}, {266, 223}},
    {"StillPlain", "06StillPlain", {512, 512}, {266, 268}},
    {"OrcPost", "07OrcPost", {512, 256}, {431, 200}},
    {"OrcFortress", "08OrcFortress", {512, 512}, {324, 267}},
    {"DragonField", "09DragonField", {512, 512}, {331, 332}},
    {"ArminVillage", "10ArminVillage", {512, 512}, {332, 310}},
    {"AWForest", "11AWForest", {512, 512}, {343, 288}},
    {"AWGrassland", "12AWGrassland", {512, 512}, {266, 267}},
    {"WindShrine", "13WindShrine", {512, 512}, {266, 266}},
    {"WKGrassland", "14WKGrassland", {512, 512}, {268, 267}},
    {"AEForest", "15AEForest", {512, 512}, {332, 354}},
    {"TimBridge", "16TimBridge", {512, 512}, {267, 266}},
    {"Emita", "17Emita", {512, 512}, {332, 321}},
    {"EIBridge", "18EIBridge", {512, 512}, {310, 311}},
    {"Ikato", "19Ikato", {512, 512}, {267, 266}},
    {"IJGrassland", "20IJGrassland", {512, 256}, {266, 223}},
    {"Jalevia", "21Jalevia", {512, 512}, {321, 376}},
    {"JFGrassland", "22JFGrassland", {256, 512}, {222, 288}},
    {"Farca", "23Farca", {512, 512}, {310, 310}},
    {"DeathDesert", "24DeathDesert", {512, 512}, {288, 288}},
    {"PoisonSwamp", "25PoisonSwamp", {512, 512}, {266, 288}},
    {"Casro", "26Casro", {1, 1}, {1, 1}},
    {"RemainsCastle", "27RemainsCastle", {512, 512}, {288, 321}},
    {"MistForest", "28MistForest", {512, 512}, {266, 287}},
    {"SealTemple", "29SealTemple", {512, 512}, {321, 321}},
    {"MirrorLake", "30MirrorLake", {512, 512}, {310, 310}},
    {"Prison", "31PrisonA", {128, 128}, {111, 111}},
    {"TofuIsland", "32TofuIsland", {512, 512}, {310, 310}},
    {"SantaVillage", "33SantaVillage", {256, 256}, {155, 155}},
}};

constexpr ZoneInfo NO_ZONE;

} // namespace

const ZoneInfo& ZoneInfoOf(i64 zone)
{
    // Number 33 is the last with a row, and 34 already gets NO_ZONE. Both branches name a static
    // object, so the returned reference is not bound to a temporary.
    return InTable(g_aZones, zone) ? g_aZones[zone] : NO_ZONE;
}
