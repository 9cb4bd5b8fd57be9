#include "panel_ladder/BlockEditValueForms.h"

#include <algorithm>

bool StepOneOrTwo(PanelFieldEditor& held, int cell)
{
    return held.SetFieldValue(cell, held.FieldValue(cell) == 1 ? 2 : 1);
}

bool StepHexDigitWithin(PanelFieldEditor& held, int cell, int high, int delta)
{
    const PanelField* f = held.FieldAt(cell);
    if (!f)
        return false;
    const int cells = int(PanelFieldCells(*f).size()), position = held.PositionOf(cell);
    long weight = 1;
    for (int i = position + 1; i < cells; ++i)
        weight *= 16;
    const int digit = int(f->value / weight % 16);
    const int next = digit > high ? 0 : (digit + (delta > 0 ? 1 : high)) % (high + 1);
    return held.SetFieldValue(cell, f->value + (next - digit) * weight);
}

std::vector<PanelField> RegisterReferenceFields(int cell, int number)
{
    PanelField letters = PanelOperandSourceField(cell, {"DR"}, 0);
    letters.stop = false;
    return {letters, PanelOperandNumberField(cell + 2, OperandNumberLimit("DR"), number)};
}

bool HoldsReference(const PanelFieldEditor& held, int cell)
{
    const PanelField* f = held.FieldAt(cell);
    return f && f->kind == PANEL_FIELD_OPERAND_SOURCE;
}

void ReplaceFields(PanelFieldEditor& held, int first, int count, const std::vector<PanelField>& fields)
{
    std::vector<PanelField> kept;
    long at = -1;
    for (const PanelField& f : held.Fields()) {
        const std::vector<int> cells = PanelFieldCells(f);
        const bool inside = std::any_of(cells.begin(), cells.end(), [&](int c) { return c >= first && c < first + count; });
        if (inside && at < 0)
            at = long(kept.size());
        if (!inside)
            kept.push_back(f);
    }
    kept.insert(at < 0 ? kept.end() : kept.begin() + at, fields.begin(), fields.end());
    const int cursor = held.Cursor();
    held = PanelFieldEditor(kept);
    held.SetCursor(cursor);
}

PanelField BlankCells(int cell, int width)
{
    PanelField f = PanelChoiceField(cell, {std::vector<int>(size_t(width), LCD_GLYPH_BLANK)}, 0);
    f.stop = false;
    return f;
}
