/*
 * Converts one ladder element between the program's text bytes, the typed HeldElement and the
 * fields of the panel's field editor. On the way in, LadderContactOf and LadderCoilOf decode the
 * text, and LadderElementFields lays the result out as fields by display cell. On the way out,
 * LadderElementOf rebuilds the element from the fields, and the two Write functions encode it as
 * text. No tag for the element's kind travels with the fields: the way back infers it from the
 * first field's column and from field widths, so the builders and the readers must change
 * together. The functions keep no state between calls beyond constant tables.
 */
#include "panel_ladder/LadderElement.h"

#include "panel/PanelLadderProgram.h"
#include "panel_ladder/LadderDisplay.h"

#include <algorithm>
#include <cctype>

namespace {

const char* const kTwoLetterKinds[] = {"LG", "MU", "DR", "AR", "MX", "PI", "MD", "AS"};
const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The glyphs a coil's mark and a link cell may hold.
const std::vector<int>& MarkGlyphs()
{
    // Blank comes first because GlyphChoice falls back to index 0, so a glyph missing from the
    // list is held as blank.
    static const std::vector<int> marks = {LCD_GLYPH_BLANK, LCD_GLYPH_COIL, LCD_GLYPH_UP_ARROW,
                                           LCD_GLYPH_DOWN_ARROW, CharToLcdGlyph('P')};
    return marks;
}

const std::vector<int>& LinkGlyphs()
{
    static const std::vector<int> links = {
        LCD_GLYPH_BLANK, LCD_GLYPH_HLINK, LCD_GLYPH_DASH, LCD_GLYPH_VLINK_UP, LCD_GLYPH_VLINK_DOWN,
        LCD_GLYPH_VLINK_THROUGH, LCD_GLYPH_VLINK_UP_ON, LCD_GLYPH_VLINK_DOWN_ON, LCD_GLYPH_VLINK_THROUGH_ON};
    return links;
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int NumberOf(const char* digits)
{
    // The high digit comes first: "1F" gives 16 * 1 + 15 = 31.
    return 16 * HexDigitValue(digits[0], 0, true) + HexDigitValue(digits[1], 0, true);
}

// A choice among single glyphs, the value the index of `glyph` (the first
// when it is none of them).
PanelField GlyphChoice(int cell, const std::vector<int>& glyphs, int glyph, bool stop = true)
{
    std::vector<std::vector<int>> choices;
    for (int g : glyphs)
        choices.push_back({g});
    const auto at = std::find(glyphs.begin(), glyphs.end(), glyph);
    PanelField f = PanelChoiceField(cell, choices, at == glyphs.end() ? 0 : int(at - glyphs.begin()));
    f.stop = stop;
    return f;
}

// A choice among texts, the value the index of `text`.
PanelField TextChoice(int cell, std::vector<std::string> texts, const std::string& text)
{
    auto at = std::find(texts.begin(), texts.end(), text);
    // A text outside the list is appended rather than replaced by the first entry, so loading an
    // unlisted kind doesn't alter it. The list is taken by value, so the addition stays with this
    // field.
    if (at == texts.end())
        at = texts.insert(texts.end(), text);
    const int index = int(at - texts.begin());
    return PanelChoiceField(cell, PanelChoiceTexts(texts), index);
}

std::vector<std::string> LetterTexts()
{
    std::vector<std::string> texts;
    for (const char* c = kLetters; *c; ++c)
        texts.push_back(std::string(1, *c));
    return texts;
}

// The held choice as text, or as a glyph.
std::string ChoiceText(const PanelField& f)
{
    std::string text;
    if (f.value >= 0 && f.value < long(f.choices.size()))
        for (int g : f.choices[size_t(f.value)])
            text += LcdGlyphToChar(g);
    return text;
}

int ChoiceGlyph(const PanelField* f)
{
    // A null field, a value out of range and an empty choice all give blank, so callers can pass
    // the result of FieldAt unchecked.
    if (!f || f->value < 0 || f->value >= long(f->choices.size()) || f->choices[size_t(f->value)].empty())
        return LCD_GLYPH_BLANK;
    return f->choices[size_t(f->value)][0];
}

// The highest number of a kind on either series (M and N reach 7F on the
// HX5 series); 0xFF for a kind of no known range.
int NumberHigh(const std::string& kind)
{
    // Folding the case gives a negated (lower case) contact the same M, N, J and K range as the
    // plain one. The kind must not be empty, since back() needs a character.
    const char letter = char(std::toupper(static_cast<unsigned char>(kind.back())));
    if (kind.size() == 1 && (letter == 'M' || letter == 'N'))
        return 0x7F;
    if (kind.size() == 1 && (letter == 'J' || letter == 'K'))
        return 0x3F;
    if (kind == "MU")
        return 0x0F;
    const int limit = OperandNumberLimit(kind.c_str());
    return limit > 0 ? limit : 0xFF;
}

void AddContactFields(std::vector<PanelField>& fields, int b, const HeldContact& c)
{
    if (!c.Operand()) {
        // A wire and an empty contact share one field of three cells. ContactFrom recognises it by
        // that width and reads value 0 as the wire, so the order of the two choices matters.
        const std::vector<int> wire(3, LCD_GLYPH_HLINK), none(3, LCD_GLYPH_BLANK);
        fields.push_back(PanelChoiceField(b, {wire, none}, c.Wire() ? 0 : 1));
        return;
    }
    fields.push_back(TextChoice(b, LetterTexts(), std::string(1, c.letter)));
    // The dashes are a choice field, not an operand number, and that difference is how ContactFrom
    // gets LADDER_NO_NUMBER back.
    if (c.number == LADDER_NO_NUMBER)
        fields.push_back(PanelChoiceField(b + 1, {{LCD_GLYPH_HLINK, LCD_GLYPH_HLINK}, {LCD_GLYPH_DASH, LCD_GLYPH_DASH}},
                                          c.dashes == LCD_GLYPH_DASH ? 1 : 0));
    else
        fields.push_back(PanelOperandNumberField(b + 1, NumberHigh(std::string(1, c.letter)), c.number));
}

void AddCoilFields(std::vector<PanelField>& fields, int v, const HeldCoil& c)
{
    if (c.Empty()) {
        // The single field of four cells marks the absence of a coil; CoilFrom tests for that
        // width.
        fields.push_back(PanelChoiceField(v, {std::vector<int>(4, LCD_GLYPH_BLANK)}, 0));
        return;
    }
    if (c.TwoLetters()) {
        // A two-letter kind fills both the mark cell and the letter cell with one field, so the
        // number starts at v + 2 in either case.
        fields.push_back(TextChoice(v, {std::begin(kTwoLetterKinds), std::end(kTwoLetterKinds)}, c.kind));
    } else {
        fields.push_back(GlyphChoice(v, MarkGlyphs(), c.mark));
        fields.push_back(TextChoice(v + 1, LetterTexts(), c.kind));
    }
    fields.push_back(PanelOperandNumberField(v + 2, NumberHigh(c.kind), c.number));
}

HeldContact ContactFrom(const PanelFieldEditor& fields, int b)
{
    HeldContact c;
    const PanelField* letter = fields.FieldAt(b);
    if (!letter)
        return c;
    if (letter->width == 3) {
        c.letter = letter->value == 0 ? '-' : ' ';
        return c;
    }
    c.letter = ChoiceText(*letter)[0];
    const PanelField* number = fields.FieldAt(b + 1);
    c.number = number && number->kind == PANEL_FIELD_OPERAND_NUMBER ? int(number->value) : LADDER_NO_NUMBER;
    // Only the first dash glyph is read back, as both cells of a choice hold the same one.
    if (c.number == LADDER_NO_NUMBER)
        c.dashes = ChoiceGlyph(number);
    return c;
}

HeldCoil CoilFrom(const PanelFieldEditor& fields, int v)
{
    HeldCoil c;
    const PanelField* first = fields.FieldAt(v);
    if (!first || first->width == 4)
        return c;
    if (first->width == 2) {
        c.kind = ChoiceText(*first);
    } else {
        c.mark = ChoiceGlyph(first);
        if (const PanelField* kind = fields.FieldAt(v + 1))
            c.kind = ChoiceText(*kind);
    }
    c.number = int(fields.FieldValue(v + 2));
    return c;
}

} // namespace

int HeldCoil::MarkCellGlyph() const
{
    if (Empty())
        return LCD_GLYPH_BLANK;
    return TwoLetters() ? CharToLcdGlyph(kind[0]) : mark;
}

bool HeldCoil::MarkEditable() const
{
    // The mark cell of a two-letter kind shows its first letter, so there is no mark to step.
    if (TwoLetters())
        return false;
    switch (Letter()) {
    case 'Q': case 'T': case 'Z': case 'M': return true;
    default: return false;
    }
}

char HexChar(int value)
{
    // The mask keeps the low four bits, so a whole number can be passed for its low digit: 0x1F
    // gives F, and 0x1F >> 4 gives 1. LADDER_NO_NUMBER has to be handled before the call, as -1
    // would come out as F.
    return HexDigitChar(value & 15);
}

HeldContact LadderContactOf(const IPanelLadderProgram& p, int line, int j)
{
    // Each contact takes four bytes of the line, three for itself and one for its link, so contact
    // 2 starts at byte 8. The const_cast is there to call Text(); the bytes are only read here.
    const char* t = const_cast<IPanelLadderProgram&>(p).Text() + PANEL_LADDER_LINE_BYTES * line + 4 * j;
    HeldContact c;
    // D is tested before the other letters because its two following bytes are not decoded as a
    // number.
    if (t[0] == 'D' || t[0] == 'd') {
        c.letter = t[0];
        c.number = LADDER_NO_NUMBER;
    } else if (IsLetter(t[0])) {
        c.letter = t[0];
        c.number = NumberOf(t + 1);
    } else if (t[0] == '-') {
        c.letter = '-';
    }
    return c;
}

HeldCoil LadderCoilFromText(const char* t)
{
    HeldCoil c;
    const char letter = t[1];
    if (!IsLetter(letter) || letter == 'A')
        return c;
    // The first byte serves twice: together with the letter it decides whether the kind has a
    // prefix, and it also gives the mark glyph. The mark is set for two-letter kinds too, but
    // MarkCellGlyph ignores it there.
    const char prefix = LadderCoilPrefix(t[0], letter);
    c.kind = prefix ? std::string{prefix, letter} : std::string(1, letter);
    c.mark = LadderCoilMarkGlyph(t[0]);
    c.number = NumberOf(t + 2);
    return c;
}

HeldCoil LadderCoilOf(const IPanelLadderProgram& p, int line)
{
    // The coil's four bytes follow the three contact groups, 3 * 4 = 12.
    return LadderCoilFromText(const_cast<IPanelLadderProgram&>(p).Text() + PANEL_LADDER_LINE_BYTES * line + 12);
}

std::vector<PanelField> LadderElementFields(const HeldElement& e)
{
    std::vector<PanelField> fields;
    switch (e.kind) {
    case LADDER_ELEMENT_CONTACT:
        AddContactFields(fields, e.cell, e.contact);
        fields.push_back(GlyphChoice(e.cell + 3, LinkGlyphs(), e.link));
        break;
    case LADDER_ELEMENT_LINK:
        // The edited link cell must be added before the piece above it, because LadderElementOf
        // takes the element's cell from the first field.
        fields.push_back(GlyphChoice(e.cell, LinkGlyphs(), e.link));
        // A link on the display's first line has no cell above it; LadderElementOf makes the same
        // test and reports blank there.
        if (e.cell >= LCD_COLUMNS)
            fields.push_back(GlyphChoice(e.cell - LCD_COLUMNS, LinkGlyphs(), e.above, false));
        break;
    default: AddCoilFields(fields, e.cell, e.coil); break;
    }
    return fields;
}

HeldElement LadderElementOf(const PanelFieldEditor& fields)
{
    HeldElement e;
    // Without fields the result is the default element, an empty contact at cell 0.
    if (!fields.HasFields())
        return e;
    e.cell = fields.Fields().front().cell;
    // Column 12 is a coil, columns 3, 7 and 11 are links, and 0, 4 and 8 start contacts.
    const int column = e.cell % LCD_COLUMNS;
    if (column == 12) {
        e.kind = LADDER_ELEMENT_COIL;
        e.coil = CoilFrom(fields, e.cell);
    } else if (column % 4 == 3) {
        e.kind = LADDER_ELEMENT_LINK;
        e.link = ChoiceGlyph(fields.FieldAt(e.cell));
        e.above = e.cell >= LCD_COLUMNS ? ChoiceGlyph(fields.FieldAt(e.cell - LCD_COLUMNS)) : LCD_GLYPH_BLANK;
    } else {
        e.contact = ContactFrom(fields, e.cell);
        e.link = ChoiceGlyph(fields.FieldAt(e.cell + 3));
    }
    return e;
}

void WriteContactText(const HeldContact& c, char* text)
{
    if (!c.Operand()) {
        // The letter is itself the filler: a wire becomes three '-' and an empty contact three
        // spaces. The link byte after them is left alone.
        std::fill(text, text + 3, c.letter);
        return;
    }
    text[0] = c.letter;
    text[1] = c.number == LADDER_NO_NUMBER ? '-' : HexChar(c.number >> 4);
    text[2] = c.number == LADDER_NO_NUMBER ? '-' : HexChar(c.number);
}

void WriteCoilText(const HeldCoil& c, char* text)
{
    // Only the last letter of the kind is written, so AR with number 0x0A gives "R0A". The mark
    // byte that tells AR from R is left to the caller.
    text[0] = c.Letter();
    text[1] = c.Empty() ? ' ' : HexChar(c.number >> 4);
    text[2] = c.Empty() ? ' ' : HexChar(c.number);
}
