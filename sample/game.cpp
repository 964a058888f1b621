/*
 * Runs every content writer of the sample game on a thread of its own, all with the same target
 * folder, and returns once they have all finished.
 */
#include "sample/game.h"

#include "sample/art/backdrops.h"
#include "sample/art/effects.h"
#include "sample/art/figures/figures.h"
#include "sample/art/icons.h"
#include "sample/art/interface.h"
#include "sample/art/login_dialogs.h"
#include "sample/content/audio.h"
#include "sample/content/texts.h"
#include "sample/content/zones.h"

#include <future>
#include <vector>

namespace sample
{
namespace
{

using Writer = void (*)(const std::filesystem::path& folder);

// They share no file, so all run at once.
constexpr Writer WRITERS[] = {
    WriteTexts,
    WriteZones,
    WriteSounds,
    WriteMusic,
    WriteFrontEndBackdrops,
    WriteWallpapers,
    WriteLoginDialogs,
    WriteInterface,
    WriteEffectTextures,
    WriteSkillEffects,
    WriteItemIcons,
    WriteSkillIcons,
    figures::WriteBodies,
    figures::WriteHeads,
    figures::WriteCreatures,
    figures::WriteEmotions,
    figures::WriteJobPortraits,
};

} // namespace

void WriteGame(const std::filesystem::path& folder)
{
    std::vector<std::future<void>> running;
    for (const Writer writer : WRITERS)
        running.push_back(std::async(std::launch::async, writer, folder));
    // get() rethrows what a writer threw, the first in table order. The futures still in the
    // vector wait for their writers as they are destroyed, so no writer outlives the call.
    for (std::future<void>& writer : running)
        writer.get();
}

} // namespace sample
