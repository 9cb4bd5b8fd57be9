// One edit that switches between free text, date, number and plain mask by the
// mask it is given: the temperature tool windows give "###.#", which selects
// the number mode (three whole digits, one place, a sign allowed).
#pragma once

#include "controls/CAlnumFormat.h"
#include "controls/CValidEdit.h"

enum class MultiMaskMode { Alnum, Date, Number, Mask };

// The mode a mask selects: no "#" free text; "##/##/####" a date; a number
// when after the first "#" come only digit places, point and separator and
// the mask ends in a place; a plain mask otherwise.
MultiMaskMode ModeOfMultiMask(const CString& mask, char point, char separator);

class CMultiMaskEdit : public CValidEdit,
                       public CAlnumFormat,
                       public CNumberFormat,
                       public CMaskFormat,
                       public CDateFormat {
public:
    CMultiMaskEdit();

    void SetMask(const CString& mask);
    CEditFormat* GetActiveFormat() { return CValidEdit::Model().GetFormat(); }
    // The date of the text in the date mode.
    DateYMD GetDate();
};
