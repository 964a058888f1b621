#include "app/input/text_input.h"

#include "platform/messages.h"

namespace
{

constexpr std::string_view CURSOR = "_";

// Backspace, Tab, Enter and Esc belong to the key bindings.
constexpr std::string_view BOUND_CHARACTERS = "\b\t\r\x1B";

struct Line
{
    TextInputText text;
    int limit = MAX_TEXT_INPUT_BYTES;
};

std::array<Line, TEXT_INPUT_COUNT> g_lines;

} // namespace

void InitTextInputs()
{
    g_lines = {};
}

void ClearTextInput(TextInput input)
{
    g_lines[input].text.Clear();
}

void SetTextInputLimit(TextInput input, int limit)
{
    g_lines[input].limit = limit >= 0 && limit <= MAX_TEXT_INPUT_BYTES ? limit : MAX_TEXT_INPUT_BYTES;
}

std::string_view GetTextInput(TextInput input)
{
    return g_lines[input].text;
}

TextInputText TextInputView(TextInput input)
{
    TextInputText view = g_lines[input].text;
    if (input == g_iActiveTextInput)
        view.Append(CURSOR);
    return view;
}

bool AppendTextInput(TextInput input, std::string_view text)
{
    Line& line = g_lines[input];
    text = WholeCharacters(text.substr(0, text.find('\0')));
    if (line.text.Length() + std::ssize(text) > line.limit)
        return false;

    line.text.Append(text);
    return true;
}

void SetTextInput(TextInput input, std::string_view text)
{
    ClearTextInput(input);
    AppendTextInput(input, text);
}

void BackspaceTextInput(TextInput input)
{
    TextInputText& text = g_lines[input].text;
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
    AppendTextInput(g_iActiveTextInput, {bytes.data(), bytes.size()});
}
