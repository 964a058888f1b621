#include "app/input/ime.h"

#include "app/input/text_input.h"
#include "common/format.h"
#include "common/lookup.h"

namespace
{

constexpr int DEFAULT_PAGE_SIZE = 5;

bool g_bImeResultCommitted = false;
int g_compositionCursor = 0;

void ClearComposition()
{
    g_szImeComposition.Clear();
    g_abyImeCompositionAttr = {};
    g_compositionCursor = 0;
}

void ReadCompositionString(const ImeReport& report)
{
    ClearComposition();
    g_szImeComposition = std::string_view(report.text);
    std::copy_n(report.attributes.begin(), std::min(report.attributes.size(), g_szImeComposition.View().size()),
                g_abyImeCompositionAttr.begin());
    g_compositionCursor = report.cursor;
}

void CommitImeResult(const ImeReport& report)
{
    const FixedText<64> result(report.text);
    if (g_bTextInputEnabled)
        TypeIntoTextInput(g_iActiveTextInput, result);
}

void OnImeStartComposition()
{
    g_bImeComposing = true;
}

void OnImeComposition(const WindowMessage& message)
{
    g_bImeResultCommitted = message.type == MessageType::ImeResult;
    if (g_bImeResultCommitted)
        CommitImeResult(message.ime);
    else
        ReadCompositionString(message.ime);
}

void OnImeEndComposition()
{
    ClearComposition();
    g_bImeComposing = false;
}

void FormatCandidatePage(const ImeReport& report)
{
    const int pageSize = report.pageSize > 0 ? report.pageSize : DEFAULT_PAGE_SIZE;
    g_szImeCandidatePage.Clear();
    for (int row = 0; row < pageSize; ++row)
    {
        const std::string* candidate = EntryAt(report.candidates, i64{report.pageStart} + row);
        if (!candidate)
            break;
        g_szImeCandidatePage.Append(Format(row == 0 ? "%d %s" : "  %d %s", (row + 1) % 10, *candidate));
    }
}

void OpenCandidateLists(const ImeReport& report)
{
    FormatCandidatePage(report);
    g_bImeCandidatesOpen = true;
}

void CloseCandidateLists()
{
    g_bImeCandidatesOpen = false;
}

// Some input methods report a change, not a close, for the list from which the result was just taken.
void ChangeCandidateList(const ImeReport& report)
{
    if (!g_bImeResultCommitted)
        return FormatCandidatePage(report);

    ClearComposition();
    CloseCandidateLists();
}

void OnImeNotify(const WindowMessage& message)
{
    switch (message.type)
    {
    case MessageType::ImeOpenCandidates: OpenCandidateLists(message.ime); break;
    case MessageType::ImeChangeCandidates: ChangeCandidateList(message.ime); break;
    case MessageType::ImeCloseCandidates: CloseCandidateLists(); break;
    case MessageType::ImeSwitchedOff: InitImeState(); break;
    default: break;
    }
}

// What was being composed belonged to the previous input method.
void OnInputLanguageChange()
{
    InitImeState();
}

} // namespace

void InitImeState()
{
    OnImeEndComposition();
    CloseCandidateLists();
}

void OnImeMessage(const WindowMessage& message)
{
    switch (message.type)
    {
    case MessageType::ImeStartComposition: OnImeStartComposition(); break;
    case MessageType::ImeComposition:
    case MessageType::ImeResult: OnImeComposition(message); break;
    case MessageType::ImeEndComposition: OnImeEndComposition(); break;
    case MessageType::InputLanguageChange: OnInputLanguageChange(); break;
    default: OnImeNotify(message); break;
    }
}

bool IsImeCapturingKeys()
{
    return g_bImeCandidatesOpen || (g_bImeComposing && g_compositionCursor != 0);
}
