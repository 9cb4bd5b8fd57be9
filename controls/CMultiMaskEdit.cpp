// The multi-mask edit: one model, four formats, the mask choosing which one
// handles the keys.
#include "controls/CMultiMaskEdit.h"

namespace {

// Gives one edit window four sets of input rules and lets the mask pick the one in force. The
// constructor points all four format bases at the single model in CValidEdit, so they work on the
// same text and selection; SetMask classifies the mask with ModeOfMultiMask and makes the matching
// base active.
const char kRefusedInText[] = "%'*\"+?><:\\";

EditMessageMap MultiMaskMap()
{
    EditMessageMap map;
    map.pasteToFormat = true;
    return map;
}

}  // namespace

MultiMaskMode ModeOfMultiMask(const CString& mask, char point, char separator)
{
    const int first = mask.Find('#');
    if (first < 0)
        return MultiMaskMode::Alnum;
    if (mask == "##/##/####")
        return MultiMaskMode::Date;
    // With point "." and separator ",", "###.#" is a number; "##-##" fails on the "-" and "##." on
    // its last character, so both are plain masks.
    const CString after = mask.Mid(first + 1);
    for (int i = 0; i < after.GetLength(); i++)
        if (after[i] != '#' && after[i] != point && after[i] != separator)
            return MultiMaskMode::Mask;
    if (!after.IsEmpty() && after[after.GetLength() - 1] != '#')
        return MultiMaskMode::Mask;
    return MultiMaskMode::Number;
}

CMultiMaskEdit::CMultiMaskEdit() : CAlnumFormat(0, kRefusedInText), CNumberFormat(9, 4)
{
    CAlnumFormat::SetOwner(&CValidEdit::Model());
    CNumberFormat::SetOwner(&CValidEdit::Model());
    CMaskFormat::SetOwner(&CValidEdit::Model());
    CDateFormat::SetOwner(&CValidEdit::Model());
    UseFormat(static_cast<CAlnumFormat*>(this), MultiMaskMap());
}

void CMultiMaskEdit::SetMask(const CString& mask)
{
    CValidEditModel& model = CValidEdit::Model();
    CMaskFormat::StoreMask(mask);
    switch (ModeOfMultiMask(mask, GetDecimalPoint(), GetGroupSeparator())) {
    case MultiMaskMode::Alnum:
        model.SetActiveFormat(static_cast<CAlnumFormat*>(this));
        // Free text takes only the length of the mask, as its limit.
        SetMaxLength(mask.GetLength());
        break;
    case MultiMaskMode::Number:
        model.SetActiveFormat(static_cast<CNumberFormat*>(this));
        CNumberFormat::SetMask(mask);
        break;
    case MultiMaskMode::Date:
        model.SetActiveFormat(static_cast<CDateFormat*>(this));
        Redraw();
        break;
    case MultiMaskMode::Mask:
        model.SetActiveFormat(static_cast<CMaskFormat*>(this));
        // The mask was already stored above, and CMaskFormat::SetMask returns early on an equal
        // one; clearing it first makes the call reach its redraw.
        CMaskFormat::StoreMask(CString());
        CMaskFormat::SetMask(mask);
        break;
    }
}

DateYMD CMultiMaskEdit::GetDate()
{
    EnterModel();
    const DateYMD date = CDateFormat::GetDate();
    LeaveModel();
    return date;
}
