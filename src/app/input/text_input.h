// The seven lines into which everything is typed. A double-byte character is always added and removed whole.
#pragma once

#include "common/fixed_text.h"

enum TextInput
{
    TEXT_INPUT_ACCOUNT,
    TEXT_INPUT_PASSWORD,
    TEXT_INPUT_CHAR_NAME,
    TEXT_INPUT_CHAT,
    TEXT_INPUT_STATE_FIELD,
    TEXT_INPUT_AMOUNT,
    TEXT_INPUT_TRADE_MONEY,
    TEXT_INPUT_COUNT,
};

constexpr int MAX_TEXT_INPUT_BYTES = 512;

using TextInputText = FixedText<MAX_TEXT_INPUT_BYTES + 1>;

inline TextInput g_iActiveTextInput = TEXT_INPUT_ACCOUNT;

// Whether Backspace and the input method's results reach the active line.
inline bool g_bTextInputEnabled = false;

// Empties every line and gives it the largest limit.
void InitTextInputs();

void ClearTextInput(TextInput input);

// A limit outside 0..MAX_TEXT_INPUT_BYTES becomes the largest.
void SetTextInputLimit(TextInput input, int limit);

// A line for a number takes nothing but digits from the player, which is all that the number is read from.
void SetTextInputDigitsOnly(TextInput input, bool digitsOnly);

// Valid until the line changes.
std::string_view GetTextInput(TextInput input);

// The line as it is drawn: its text, and the "_" cursor when it is the active one.
TextInputText TextInputView(TextInput input);

// False, with nothing changed, when the text does not fit.
bool AppendTextInput(TextInput input, std::string_view text);

// What the player types: as AppendTextInput, and also false when the text is not what the line takes.
bool TypeIntoTextInput(TextInput input, std::string_view text);

// Replaces the line's text; the line stays empty when the text does not fit.
void SetTextInput(TextInput input, std::string_view text);

void BackspaceTextInput(TextInput input);

// Makes the line the active one.
void SelectTextInput(TextInput input, bool clear = false);

void OnCharInput(char character);
