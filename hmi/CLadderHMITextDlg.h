// The HMI/Text editor of a ladder station: a working copy of the 31 screens,
// of the H blocks' show flags and of the 60 user glyphs, edited through the
// 4 x 16 preview, the three palettes, the keyboard and the item combos, and
// stored into the program in one step on OK (undo step, modified project).
// The typing engine and palettes are shared with the FBD editor; the field
// forms are the ladder's own. Split: _Draw (layout and charset radios),
// _Items (item combos and field insertion).
#pragma once

#include "hmi/CHmiTextDlgBase.h"
#include "hmi/HmiItemLists.h"
#include "hmi/LadderHmiForms.h"

#include <functional>
#include <memory>
#include <vector>

class CLADView;
class CLadderProgram;

// The ladder editor's surfaces in client pixels.
const HmiEditorLayout& LadderHmiLayout();

class CLadderHMITextDlg : public CHmiTextDlgBase {
public:
    enum {
        SCREENS = 31,
        PHONE_SCREENS = 20, // H01-H14
        PHONE_EDIT_LIMIT = 11,
    };
    CLadderHMITextDlg(CLadderProgram* pProgram, CLADView* pView);
    ~CLadderHMITextDlg() override;

    // ---- state ---------------------------------------------------------
    std::vector<HmiBlockItem> m_counterItems;
    std::vector<HmiBlockItem> m_timerItems;
    std::vector<HmiBlockItem> m_rtcItems;
    std::vector<HmiBlockItem> m_compareItems;
    int m_nScreen = 0;   // the screen to open on; the engine keeps the shown one
    int m_showFlags[SCREENS] = {};
    CLADView* m_pView = nullptr;
    CLadderProgram* m_pProgram = nullptr;
    int m_bShow = 0;

    // ---- geometry (client pixels) ---------------------------------------------
    static CRect PreviewCellRect(int cell);
    static CRect MultilangCellRect(int entry);
    static CRect GlyphCellRect(int entry);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnSelchangeScreenTab();
    afx_msg void OnSelTimerItem();
    afx_msg void OnSelCounterItem();
    afx_msg void OnSelRTCItem();
    afx_msg void OnSelAnalogItem();
    afx_msg void OnSelIItem();
    afx_msg void OnSelMItem();
    afx_msg void OnSelXItem();
    afx_msg void OnSelZItem();
    afx_msg void OnSelDRItem();
    afx_msg void OnSelAnalogKind();
    afx_msg void OnSelAnalogInputItem();
    afx_msg void OnClearScreen();
    afx_msg void OnAddPhone();
    afx_msg void OnCharsetMultiLang();
    afx_msg void OnCharsetChinese();
    afx_msg void OnCharsetUserGlyph();
    afx_msg void OnEditGlyph();
    DECLARE_MESSAGE_MAP()

private:
    // ---- life cycle and screens (CLadderHMITextDlg.cpp) -------------------------
    void BuildPalette();
    void LoadScreens();
    void ShowScreen(int screen);
    BOOL StoreScreens();

    // ---- item combos and fields (_Items) ----------------------------------------
    void FillItemCombos();
    void FillAnalogInputCombo();
    void InsertRow(BYTE code, char letter, int number, int selector, int rows = 1);
    void InsertInline(char letter, int number, int width, int fillers, int lastColumn, BOOL moveWhenTooLong,
                      int wrapAt = HMI_SCREEN_CELLS);
    void AfterItem();
    void OnSelStateItem(int comboId, char letter);
    int ComboSelection(int comboId) const;
    CString ComboText(int comboId) const;
};
