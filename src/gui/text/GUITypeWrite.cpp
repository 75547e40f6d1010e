/*
 * Types a text onto a label letter by letter in real time. SetText shapes the text, resets the
 * counters and starts the coroutine Type, which calls TypeFromLeft or TypeFromRight after each
 * delay until one returns false. From the left, charNo counts through the whole text; from the
 * right, it counts within line lineNo, and linesFinal holds what each line shows so far.
 */
#include "gui/text/GUITypeWrite.h"

#include "core/language/GameDic.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/ColorTag.h"
#include "engine/ui/text/RightToLeft.h"

REGISTER_COMPONENT(GUITypeWrite);

namespace {

/// Calls `visit` with each colour tag and each letter of a text, and whether it is a letter.
template <class Visit>
void ForEachPiece(std::string_view text, Visit visit)
{
    const std::u32string letters = ToUtf32(text);
    for (std::u32string_view rest = letters; !rest.empty();) {
        const auto tag = ColorTag::Read(rest);
        // A tag is passed on whole; anything else goes one code point at a time, so a line break
        // counts as a letter.
        const std::u32string_view piece = rest.substr(0, tag ? tag->length : 1);
        visit(piece, !tag);
        rest.remove_prefix(piece.size());
    }
}

std::size_t LetterCount(std::string_view text)
{
    std::size_t count = 0;
    ForEachPiece(text, [&](std::u32string_view, bool isLetter) { count += isLetter; });
    return count;
}

/// The letters from `first` up to `end`, with every colour tag, since half a tag would be printed.
std::string Excerpt(std::string_view text, std::size_t first, std::size_t end)
{
    std::u32string kept;
    std::size_t index = 0;
    ForEachPiece(text, [&](std::u32string_view piece, bool isLetter) {
        if (!isLetter || (index >= first && index < end))
            kept += piece;
        // Tags do not advance the index, so positions agree with LetterCount.
        index += isLetter;
    });
    return ToUtf8(kept);
}

} // namespace

void GUITypeWrite::SetText(std::string_view text)
{
    // The shaper leaves lines in reading order, so they stand as they come in either direction.
    DesText = NeedsShaping(ToUtf32(text)) ? ShapeRightToLeft(text) : std::string(text);
    lines = Split(DesText, '\n');
    linesFinal.assign(lines.size(), "");
    charNo = lineNo = 0;

    // A centred label keeps its alignment.
    if (lblMain->Alignment() == TextAlign::Left || lblMain->Alignment() == TextAlign::Right)
        lblMain->SetAlignment(GameDic::IsRightToLeft() ? TextAlign::Right : TextAlign::Left);
    // DesText has its own copy by now, which matters when the text came from this label, as in
    // Show.
    lblMain->SetText("");
    lblMain->SetAlpha(1);

    if (!DesText.empty())
        StartCoroutine(Type());
}

void GUITypeWrite::Show()
{
    Object().SetActive(true);
    SetText(lblMain->Text());
}

void GUITypeWrite::FinishSooner()
{
    // Stops the typing first, or its next step would put a partial text back.
    StopAllCoroutines();
    WritingOnScreen = false;
    lblMain->SetText(DesText);
}

void GUITypeWrite::Bind(Binder& layout)
{
    layout.Sibling(lblMain);
    layout.Field("Delay", Delay);
}

Routine GUITypeWrite::Type()
{
    WritingOnScreen = true;
    // Waits before the first letter too.
    do
        co_await RealSeconds{Delay};
    while (GameDic::IsRightToLeft() ? TypeFromRight() : TypeFromLeft());
    WritingOnScreen = false;
}

bool GUITypeWrite::TypeFromLeft()
{
    if (charNo >= LetterCount(DesText))
        return false;
    lblMain->SetText(Excerpt(DesText, 0, ++charNo));
    return true;
}

bool GUITypeWrite::TypeFromRight()
{
    if (lineNo >= lines.size())
        return false;

    if (const std::size_t length = LetterCount(lines[lineNo]); charNo < length) {
        // A shaped line is read from its end, so the excerpt grows backwards: of 5 letters it
        // shows the last one, then the last two.
        linesFinal[lineNo] = Excerpt(lines[lineNo], length - ++charNo, length);
    } else {
        // Moving to the next line takes a step of its own, so each line end, even of an empty
        // line, adds one delay.
        charNo = 0;
        ++lineNo;
    }
    lblMain->SetText(Join(linesFinal, "\n"));
    return true;
}
