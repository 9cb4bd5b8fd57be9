// The HMI screens' references to blocks and operands: after a deletion or a
// change of name or mode, a reference to something no longer there is
// blanked.
#include "fbd/CFBDProgram.h"

#include "fbd/CHMI.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindTable.h"
#include "platform/CString.h"

#include <functional>

namespace {

// The screen text of one HMI/Text block and the checks of its references.
class CHmiPurge {
public:
    CHmiPurge(const CFBDProgram& program, BYTE* screen)
        : m_program(program), m_screen(screen)
    {
    }

    void PurgeLine(int line)
    {
        BYTE* text = m_screen + line * HMI_COLUMNS;
        if (text[0] == 0xF0 || text[0] == 0xF1)
            PurgeReferenceLine(line);
        else
            PurgeInlineFields(line);
    }

private:
    static int NumberAt(const BYTE* at)
    {
        // Upper-case digits only: the HMI screens write numbers that way.
        return HexDigitValue(char(at[0]), 0, true) * 16 + HexDigitValue(char(at[1]), 0, true);
    }

    // Spaces into `count` bytes from `offset` of the screen, none past it.
    void Blank(int offset, int count)
    {
        for (int i = offset; i < offset + count && i < HMI_CELLS; ++i)
            m_screen[i] = ' ';
    }

    // HMI lines name blocks by their letter; DR lines by 'D'.
    static int TypeOfBlockLetter(char letter)
    {
        return letter == 'D' ? ELEM_DR : ElementTypeOfNumberLetter(letter);
    }

    static bool HasNumber(CItemBase& item, int number)
    {
        const int* field = item.NumberField();
        return field && *field == number;
    }

    BOOL OperandExists(const BYTE* name3, int type) const
    {
        CString name;
        for (int i = 0; i < 3; ++i)
            name += char(name3[i]);
        return m_program.HasElement(name, type);
    }

    // A whole line that shows one block's value: blanked when the block is
    // gone or no longer shows that value.
    void PurgeReferenceLine(int line)
    {
        BYTE* text = m_screen + line * HMI_COLUMNS;
        const char letter = char(text[1]);
        if (const int type = BitOperandTypeOfLetter(letter)) {
            if (!OperandExists(text + 1, type))
                Blank(line * HMI_COLUMNS, HMI_COLUMNS);
            return;
        }
        const int type = TypeOfBlockLetter(letter);
        if (!type)
            return;
        const int number = NumberAt(text + 2), d = text[5] - '0';
        bool matched = false;
        for (int i = 0; i < m_program.m_ItemList.GetCount() && !matched; ++i) {
            CItemBase& item = *m_program.m_ItemList.GetAt(i);
            if (item.IsKind(type))
                matched = ReferenceMatches(item, number, d, line);
        }
        if (matched)
            return;
        const bool clockHeading = letter == 'R' && text[0] == 0xF0;
        Blank(line * HMI_COLUMNS, HMI_COLUMNS * (clockHeading ? 3 : 1));
    }

    // Whether the block still shows the value the line's reference names,
    // by the rule of its kind; kinds without a rule match by number. A
    // rule may blank the line's second row of a value the mode dropped.
    using ReferenceRule = bool (CHmiPurge::*)(CItemBase& item, int number, int d, int line);

    bool ReferenceMatches(CItemBase& item, int number, int d, int line)
    {
        static const KindRow<ReferenceRule> kRules[] = {
            {ELEM_TIMER, &CHmiPurge::TimerMatches},
            {ELEM_COUNTER, &CHmiPurge::CounterMatches},
            {ELEM_RTC, &CHmiPurge::ClockMatches},
            {ELEM_ANALOG_COMPARE, &CHmiPurge::CompareMatches},
        };
        static const KindTable<ReferenceRule> kByType(kRules);
        const ReferenceRule rule = kByType[item.m_nType];
        return rule ? (this->*rule)(item, number, d, line) : HasNumber(item, number);
    }

    bool TimerMatches(CItemBase& item, int number, int, int)
    {
        const int mode = item.BlockMode();
        return mode != 7 && (HasNumber(item, number) || (mode == 6 && item.SecondNumber() == number));
    }

    bool CounterMatches(CItemBase& item, int number, int d, int line)
    {
        const int mode = item.BlockMode();
        if (!HasNumber(item, number) || mode == 8)
            return false;
        if (mode != 7 && d >= 2)
            Blank(line * HMI_COLUMNS, HMI_COLUMNS);
        return true;
    }

    bool ClockMatches(CItemBase& item, int number, int, int)
    {
        return HasNumber(item, number) && item.BlockMode() != 4;
    }

    bool CompareMatches(CItemBase& item, int number, int d, int line)
    {
        const int mode = item.BlockMode();
        if (!HasNumber(item, number) || mode == 5)
            return false;
        if (mode >= 3 && d == 2)
            Blank(line * HMI_COLUMNS, HMI_COLUMNS);
        return true;
    }

    // Searches the blocks of a type in list order: `stop` ends the search
    // without a match, `match` finds it. The last block looked at is kept.
    bool SearchBlocks(int type, const std::function<bool(CItemBase&)>& stop,
                      const std::function<bool(CItemBase&)>& match)
    {
        m_pLast = nullptr;
        for (int i = 0; i < m_program.m_ItemList.GetCount(); ++i) {
            CItemBase& item = *m_program.m_ItemList.GetAt(i);
            if (item.m_nType != type)
                continue;
            m_pLast = &item;
            if (stop(item))
                return false;
            if (match(item))
                return true;
        }
        return false;
    }

    // Value fields inside a line of text: 0xF2, a letter, two hex digits.
    // A field cut off by the end of the screen is left as it stands.
    void PurgeInlineFields(int line)
    {
        for (int c = 0; c < HMI_COLUMNS; ++c) {
            const int at = line * HMI_COLUMNS + c;
            if (m_screen[at] != 0xF2)
                continue;
            if (at + 3 >= HMI_CELLS)
                break;
            c += PurgeField(at);
        }
    }

    // The columns the field covers beyond its first.
    int PurgeField(int at)
    {
        const char letter = char(m_screen[at + 1]);
        const int number = NumberAt(m_screen + at + 2);
        auto numbered = [number](CItemBase& item) { return HasNumber(item, number); };
        auto modeIs = [](int mode) { return [mode](CItemBase& item) { return item.BlockMode() == mode; }; };
        switch (letter) {
        case 'A': return 4;
        case 'C': {
            if (!SearchBlocks(ELEM_COUNTER, modeIs(8), numbered))
                Blank(at, 6);
            return m_pLast && m_pLast->BlockMode() == 7 ? 3 : 6;
        }
        case 'D':
            if (!SearchBlocks(ELEM_DR, [](CItemBase&) { return false; }, numbered))
                Blank(at, 6);
            return 6;
        case 'G':
            if (!SearchBlocks(ELEM_ANALOG_COMPARE, modeIs(5), numbered))
                Blank(at, 6);
            return 0;
        case 'T': {
            auto timer = [number](CItemBase& item) {
                return HasNumber(item, number) || (item.BlockMode() == 6 && item.SecondNumber() == number);
            };
            if (!SearchBlocks(ELEM_TIMER, modeIs(7), timer))
                Blank(at, 5);
            return 5;
        }
        default:
            if (const int type = BitOperandTypeOfLetter(letter)) {
                if (!OperandExists(m_screen + at + 1, type))
                    Blank(at, 4);
                return 3;
            }
            return 0;
        }
    }

    const CFBDProgram& m_program;
    BYTE* m_screen;
    CItemBase* m_pLast = nullptr;
};

} // namespace

void CFBDProgram::PurgeHmiReferences(int number)
{
    CString name;
    name.Format("H%02X", number);
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CHMI* hmi = dynamic_cast<CHMI*>(m_ItemList.GetAt(i));
        if (!hmi || hmi->m_strName != name)
            continue;
        CHmiPurge purge(*this, hmi->m_chScreen);
        for (int line = 0; line < HMI_LINES; ++line)
            purge.PurgeLine(line);
    }
}

void CFBDProgram::PurgeAllHmiReferences()
{
    for (int number = 1; number <= 31; ++number)
        PurgeHmiReferences(number);
}

BOOL CFBDProgram::HasElement(const CString& name, int type) const
{
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        const CItemBase& item = *m_ItemList.GetAt(i);
        if (item.IsKind(type) && item.m_strName == name)
            return TRUE;
    }
    return FALSE;
}
