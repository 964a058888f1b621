#include "app/input/text_input.h"

#include "platform/messages.h"

#include <algorithm>

namespace
{

constexpr std::string_view CURSOR = "_";

// Backspace, Tab, Enter and Esc belong to the key bindings.
constexpr std::string_view BOUND_CHARACTERS = "\b\t\r\x1B";

constexpr std::array<int, TEXT_INPUT_COUNT> LargestLimits()
{
    std::array<int, TEXT_INPUT_COUNT> limits{};
    limits.fill(MAX_TEXT_INPUT_BYTES);
    return limits;
}

std::array<TextInputText, TEXT_INPUT_COUNT> g_aszTextInput;
std::array<int, TEXT_INPUT_COUNT> g_aiTextInputLimit = LargestLimits();
std::array<bool, TEXT_INPUT_COUNT> g_abTextInputDigitsOnly{};

bool IsAllDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void InitTextInputs()
{
    g_aszTextInput = {};
    g_aiTextInputLimit = LargestLimits();
    g_abTextInputDigitsOnly = {};
}

void ClearTextInput(TextInput input)
{
    g_aszTextInput[input].Clear();
}

void SetTextInputLimit(TextInput input, int limit)
{
    g_aiTextInputLimit[input] = limit >= 0 && limit <= MAX_TEXT_INPUT_BYTES ? limit : MAX_TEXT_INPUT_BYTES;
}

void SetTextInputDigitsOnly(TextInput input, bool digitsOnly)
{
    g_abTextInputDigitsOnly[input] = digitsOnly;
}

std::string_view GetTextInput(TextInput input)
{
    return g_aszTextInput[input];
}

TextInputText TextInputView(TextInput input)
{
    TextInputText view = g_aszTextInput[input];
    if (input == g_iActiveTextInput)
        view.Append(CURSOR);
    return view;
}

bool AppendTextInput(TextInput input, std::string_view text)
{
    TextInputText& line = g_aszTextInput[input];
    text = WholeCharacters(text.substr(0, text.find('\0')));
    if (line.Length() + std::ssize(text) > g_aiTextInputLimit[input])
        return false;

    line.Append(text);
    return true;
}

bool TypeIntoTextInput(TextInput input, std::string_view text)
{
    return (!g_abTextInputDigitsOnly[input] || IsAllDigits(text.substr(0, text.find('\0')))) &&
           AppendTextInput(input, text);
}

void SetTextInput(TextInput input, std::string_view text)
{
    ClearTextInput(input);
    AppendTextInput(input, text);
}

void BackspaceTextInput(TextInput input)
{
    TextInputText& text = g_aszTextInput[input];
    if (!text.Empty())
        text = WholeCharacters(text, text.Length() - 1);
}

void SelectTextInput(TextInput input, bool clear)
{
    g_iActiveTextInput = input;
    if (clear)
        ClearTextInput(input);
}

void OnCharInput(char character)
{
    if (BOUND_CHARACTERS.find(character) != BOUND_CHARACTERS.npos)
        return;

    // A lead byte whose trail byte is not waiting is half a character, which no line takes.
    const std::array bytes{character, IsDBCSLeadByte(character) ? PollCharacter().value_or('\0') : '\0'};
    TypeIntoTextInput(g_iActiveTextInput, {bytes.data(), bytes.size()});
}
