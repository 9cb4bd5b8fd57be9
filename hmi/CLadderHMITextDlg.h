// The HMI/Text editor of a ladder station: a working copy of the 31 screens,
// of the H blocks' show flags and of the 60 user glyphs, edited through the
// 4 x 16 preview, the three palettes, the keyboard and the item combos, and
// stored into the program in one step on OK (undo step, modified project).
// The typing engine and palettes are shared with the FBD editor; the field
// forms are the ladder's own. Split: _Draw (preview, palettes, mouse, keys),
// _Items (item combos and field insertion).
#pragma once

#include "hmi/ChineseGlyphInput.h"
#include "hmi/HmiItemLists.h"
#include "hmi/HmiScreenEdit.h"
#include "hmi/LadderHmiForms.h"
#include "platform/CDialog.h"

#include <functional>
#include <memory>
#include <vector>

class CLADView;
class CLadderProgram;

class CLadderHMITextDlg : public CDialog {
public:
    enum {
        SCREENS = 31,
        PHONE_SCREENS = 20, // H01-H14
        PHONE_EDIT_LIMIT = 11,
        H_MODE_SHOWN = 0x10,
        H_MODE_HIDDEN = 0x20,
    };
    CLadderHMITextDlg(CLadderProgram* pProgram, CLADView* pView);
    ~CLadderHMITextDlg() override;

    // ---- state ---------------------------------------------------------
    std::vector<HmiBlockItem> m_counterItems;
    std::vector<HmiBlockItem> m_timerItems;
    std::vector<HmiBlockItem> m_rtcItems;
    std::vector<HmiBlockItem> m_compareItems;
    int m_nScreen = 0;   // the screen to open on; the engine keeps the shown one
    int m_bBlinkOn = 0;
    int m_showFlags[SCREENS] = {};
    UserGlyphTable m_userGlyphs = {};
    CLADView* m_pView = nullptr;
    CLadderProgram* m_pProgram = nullptr;
    int m_bShow = 0;
    CString m_strPhone;
    int m_nCharset = HMI_CHARSET_MULTILANG;
    // Runs the analog settings dialog (a window of a layer above); none: the
    // button does nothing.
    std::function<void()> m_runAnalogSettings;

    // The engine holding screens, glyphs and cursor (null before opening).
    CHmiScreenEdit* Edit() const { return m_pEdit.get(); }
    const CHmiPalette* Palette() const { return m_pPalette.get(); }

    // ---- geometry (client pixels) ---------------------------------------------
    static CRect PreviewCellRect(int cell);
    static CRect MultilangCellRect(int entry);
    static CRect GlyphCellRect(int entry);
    // The palette entry under a point for the current palette; -1 for none.
    int PaletteEntryAt(CPoint point) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;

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
    afx_msg void OnChangePhone();
    afx_msg void OnAddPhone();
    afx_msg void OnAnalogSet();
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
    void RepaintPreview();
    void RepaintPalette();

    // ---- preview and typing (_Draw) ---------------------------------------------
    void DrawPreview(CDC& dc);
    void DrawPalette(CDC& dc);
    void DrawWideGlyph(CDC& dc, int x, int y, int marker, int index, int width, int height, int dy);
    void DrawCursorBar(CDC& dc, BOOL on);
    void SetShapeAt(CPoint point);
    void SwitchCharset(int charset);
    const BYTE* GlyphPattern(int marker, int index) const;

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

    std::unique_ptr<CHmiPalette> m_pPalette;
    std::unique_ptr<CLadderHmiForms> m_pForms;
    std::unique_ptr<CHmiScreenEdit> m_pEdit;
};
