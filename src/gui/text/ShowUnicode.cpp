/*
 * Rebuilds the label from the field's whole value on each update, and shows a prompt while there
 * is nothing to list.
 */
#include "gui/text/ShowUnicode.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/InputField.h"

REGISTER_COMPONENT(ShowUnicode);

void ShowUnicode::Bind(Binder& layout)
{
    layout.Sibling(input);
    layout.Link("UnicodeLable", UnicodeLable);
}

void ShowUnicode::Update()
{
    std::string codes;
    // Decoding to UTF-32 first gives one code per code point, not per byte: "A" adds "0041 ".
    for (const char32_t letter : ToUtf32(input->Value()))
        codes += Format("{0:X4} ", static_cast<unsigned>(letter));
    UnicodeLable->SetText(codes.empty() ? "Please Enter" : codes);
}
