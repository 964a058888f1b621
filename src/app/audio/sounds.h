// The sound effects: loaded once at start-up, played by number from everywhere.
#pragma once

enum Sound : int
{
    SOUND_NONE = -1,
    SOUND_CLICK = 0,
    SOUND_RAISE = 1, // a stat or skill point is spent
    SOUND_SERVER_SIGNAL = 3,
    SOUND_ACTOR_SIGNAL = 4,
    SOUND_OWN_DEATH = 6,
    SOUND_HEAVY_IMPACT = 7,
    SOUND_DAGGER = 8, // also a thrown item
    SOUND_SWORD,
    SOUND_TWO_HANDED_SWORD,
    SOUND_AXE,
    SOUND_HAMMER,
    SOUND_WAND,
    SOUND_BOW,
    SOUND_MISS = 15,
    SOUND_HIT_1 = 16,
    SOUND_HIT_2,
    SOUND_HIT_3,
    SOUND_SKILL_1 = 19,
    SOUND_SKILL_2,
    SOUND_SKILL_3,
    SOUND_SKILL_4,
    SOUND_SKILL_5,
    SOUND_SKILL_6,
    SOUND_SKILL_7,
    SOUND_SKILL_8,
    SOUND_SKILL_9,
    SOUND_SKILL_10,
    SOUND_SKILL_11,
    SOUND_SKILL_12,
    SOUND_TOOL_1 = 31, // the first of eight
    SOUND_TOOL_9 = 39, // the first of five
    SOUND_SPELL_11 = 44,
    SOUND_SPELL_21,
    SOUND_SPELL_31,
    SOUND_SPELL_32,
    SOUND_SPELL_41,
    SOUND_SPELL_42,
    SOUND_COUNT,
};

// False, after logging, when there is no audio device. A file that cannot be loaded only silences its number.
bool InitDirectSound();
void ReleaseDirectSound();

// Restarts a sound that is already playing. Plays nothing while sound is switched off, or for a number that has no
// sound.
void PlaySoundEffect(int sound, bool loop = false);
