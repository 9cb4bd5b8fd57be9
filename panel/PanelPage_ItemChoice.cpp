// The menu items that ask a question: RUN/STOP, clear program, the card
// copies, output record and card format (YES or NO), and the initial
// display (ladder or FBD). The cursor starts on NO (the initial display: on
// the stored answer); OK on YES asks the station's frame for the command
// and returns to the list. WRITE and READ of the older series ask nothing:
// entering them runs the command.
#include "panel/PanelItemPages.h"
#include "panel/PanelLabels.h"

#include <iterator>

namespace {

enum ChoiceKind : int { CHOICE_YES_NO, CHOICE_INITIAL, CHOICE_DIRECT };

struct ChoiceRow {
    int item;
    int when; // 0 STOP, 1 RUN, 2 both
    int series; // 5 HX5, 4 HX4, 0 both
    int kind;
    int label; // -1: the item asks nothing
    int command;
    bool needsLink;
};

const ChoiceRow kChoices[] = {
    {PANEL_ITEM_RUN_STOP, 0, 0, CHOICE_YES_NO, MENU_LABEL_RUN, PANEL_COMMAND_RUN, false},
    {PANEL_ITEM_RUN_STOP, 1, 0, CHOICE_YES_NO, MENU_LABEL_STOP, PANEL_COMMAND_STOP, false},
    {PANEL_ITEM_CLEAR_PROG, 0, 0, CHOICE_YES_NO, MENU_LABEL_CLEAR_PROG, PANEL_COMMAND_CLEAR_PROGRAM, false},
    {PANEL_ITEM_CLEAR_PROG, 1, 5, CHOICE_YES_NO, MENU_LABEL_PLC_TO_SD, PANEL_COMMAND_PLC_TO_CARD, true},
    {PANEL_ITEM_CLEAR_PROG, 1, 4, CHOICE_DIRECT, -1, PANEL_COMMAND_WRITE, true},
    {PANEL_ITEM_WRITE, 0, 5, CHOICE_YES_NO, MENU_LABEL_PLC_TO_SD, PANEL_COMMAND_PLC_TO_CARD, true},
    {PANEL_ITEM_WRITE, 0, 4, CHOICE_DIRECT, -1, PANEL_COMMAND_WRITE, true},
    {PANEL_ITEM_READ, 0, 5, CHOICE_YES_NO, MENU_LABEL_SD_TO_PLC, PANEL_COMMAND_CARD_TO_PLC, true},
    {PANEL_ITEM_READ, 0, 4, CHOICE_DIRECT, -1, PANEL_COMMAND_READ, true},
    {PANEL_ITEM_INITIAL, 2, 0, CHOICE_INITIAL, MENU_LABEL_INITIAL, PANEL_COMMAND_NONE, false},
    {PANEL_ITEM_OUTPUT_RECORD, 2, 0, CHOICE_YES_NO, MENU_LABEL_OUTPUT_RECORD, PANEL_COMMAND_OUTPUT_RECORD, true},
    {PANEL_ITEM_FORMAT_CARD, 2, 0, CHOICE_YES_NO, MENU_LABEL_FORMAT_CARD, PANEL_COMMAND_FORMAT_CARD, true},
};

const ChoiceRow* RowOf(const CPanelMachine& m)
{
    const bool running = m.Station().IsRunning();
    const int series = m.Station().IsSeries3() ? 5 : 4;
    for (const ChoiceRow& row : kChoices)
        if (row.item == m.State().m_nPanelMenuItem && (row.when == 2 || row.when == int(running))
            && (row.series == 0 || row.series == series))
            return &row;
    return nullptr;
}

// The command when linked (or when it needs no link); the message else.
void AskCommand(CPanelMachine& m, const ChoiceRow& row)
{
    if (row.needsLink && !m.Station().IsLinked())
        m.Effects().message = PANEL_NOT_LINKED_TEXT;
    else
        m.Effects().command = row.command;
}

void DrawChoice(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 192);
    const ChoiceRow* row = RowOf(m);
    if (!row || row->label < 0)
        return;
    LcdWriter w(lcd, 0);
    if (row->kind == CHOICE_INITIAL) {
        LcdPutMenuLabel(lcd, row->label, LanguageOf(m), 1);
        LcdPutMenuLabel(lcd, MENU_LABEL_LADDER, LanguageOf(m), 2 * LCD_COLUMNS + 1);
        LcdPutMenuLabel(lcd, MENU_LABEL_FBD_WORD, LanguageOf(m), 3 * LCD_COLUMNS + 1);
        w.Glyph(m.State().m_bPanelInitialLadder ? 2 : 3, 11, LCD_GLYPH_CHECK);
    } else {
        // The run and stop words are the Latin ones in Russian too.
        const bool runWord = row->label == MENU_LABEL_RUN || row->label == MENU_LABEL_STOP;
        const int language = runWord && LanguageOf(m) == PANEL_LANG_RUSSIAN ? PANEL_LANG_ENGLISH : LanguageOf(m);
        LcdPutMenuLabel(lcd, row->label, language, 0);
        PutYesNo(lcd, LanguageOf(m));
    }
    lcd.Put(m.State().m_nPanelCursor, LCD_GLYPH_CURSOR);
}

void Answer(CPanelMachine& m)
{
    const ChoiceRow* row = RowOf(m);
    const bool yes = m.State().m_nPanelCursor == CHOICE_YES_CELL;
    if (row && row->kind == CHOICE_INITIAL) {
        m.State().m_bPanelInitialLadder = yes ? 1 : 0;
        m.Station().MarkModified();
    } else if (row && yes) {
        AskCommand(m, *row);
    }
    // The run/stop answer lands on the list's third line, YES or NO.
    BackToMenuList(m, m.State().m_nPanelMenuItem == PANEL_ITEM_RUN_STOP ? 2 * LCD_COLUMNS : -1);
}

class ChoicePage : public CItemPage {
public:
    void Show(CPanelMachine& m) const override
    {
        const ChoiceRow* row = RowOf(m);
        if (row && row->kind == CHOICE_DIRECT) {
            AskCommand(m, *row);
            BackToMenuList(m);
            return;
        }
        const bool onYes = row && row->kind == CHOICE_INITIAL && m.State().m_bPanelInitialLadder;
        m.State().m_nPanelCursor = onYes ? CHOICE_YES_CELL : CHOICE_NO_CELL;
        DrawChoice(m);
        PutCursor(m, m.State().m_nPanelCursor);
    }
    void Draw(CPanelMachine& m) const override { DrawChoice(m); }
    int CursorStyle(const CPanelMachine&) const override { return PANEL_CURSOR_BLOCK; }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, nullptr, [](CPanelMachine& m) { MoveChoiceCursor(m, CHOICE_YES_CELL); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, nullptr, [](CPanelMachine& m) { MoveChoiceCursor(m, CHOICE_NO_CELL); }, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, nullptr, Answer, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, [](CPanelMachine& m) { BackToMenuList(m); }, PANEL_PAGE_SAME},
        };
        return rows;
    }
};

} // namespace

const CPanelPage& ChoiceItemPage()
{
    static const ChoicePage page;
    return page;
}
