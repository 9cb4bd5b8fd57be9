// The HMI/Text editor of an FBD station: one screen per H block ("H01" to
// "H1F") of the program, in number order, edited on a working copy through
// the shared preview, palettes and typing engine, with fields of the
// program's blocks chosen in a block list and a parameter list. OK writes
// the screens, show flags and the user glyphs (the 40 the station keeps)
// back; the opener records the undo step and marks the project modified.
// Split: _Blocks (block and parameter lists, field insertion, selecting the
// field under the cursor).
#pragma once

#include "hmi/CHmiItemList.h"
#include "hmi/CHmiTextDlgBase.h"

#include <vector>

class CFBDProgram;
class CFBDView;
class CModelType;

// The FBD editor's surfaces in client pixels.
const HmiEditorLayout& FbdHmiLayout();

// A row of the block list: the element's type and its mode plus 1.
struct FbdHmiBlockEntry {
    int type = 0;
    int mode = 0;
};

class CFBDHMITextDlg : public CHmiTextDlgBase {
public:
    enum {
        SCREENS = 31,        // HMI_MAX_SCREENS
        PHONE_SCREENS = 20,  // H01-H14
        PHONE_EDIT_LIMIT = 11,
    };
    explicit CFBDHMITextDlg(CFBDView* pView);
    ~CFBDHMITextDlg() override;

    // ---- set by the opener ------------------------------------------------
    CFBDView* m_pView = nullptr;
    const CModelType* m_pModel = nullptr;
    // The element index of the H block to show first; -1: the first one.
    int m_nStartBlock = -1;

    // ---- state ------------------------------------------------------------
    CFBDProgram* m_pProgram = nullptr;
    std::vector<int> m_hmiBlocks;   // element indices of the H blocks, in number order
    std::vector<int> m_notShown;    // per screen record: 1 when the controller hides it
    std::vector<int> m_candidates;  // element indices of the blocks offered for fields
    std::vector<FbdHmiBlockEntry> m_blockEntries;
    int m_nSelectedBlock = -1;
    int m_nParamRow = -1;
    int m_bShow = 1;
    int m_bPhoneInfo = 0;
    CHmiItemList m_blockList;  // 1118
    CHmiItemList m_paramList;  // 1131

    static CRect PreviewCellRect(int cell) { return HmiPreviewCellRect(FbdHmiLayout(), cell); }
    static CRect MultilangCellRect(int k) { return HmiMultilangCellRect(FbdHmiLayout(), k); }
    static CRect GlyphCellRect(int j) { return HmiGlyphCellRect(FbdHmiLayout(), j); }
    // The element index of the program element of that name, else -1.
    int FindElementByName(const CString& name) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnClose() override;

    BOOL ClickPaletteEntry(int entry) override;
    BOOL TypeCharacter(int ch) override;
    void OnPreviewCellClicked() override;

    afx_msg void OnSelchangeScreen();
    afx_msg void OnShowCheck();
    afx_msg void OnPhoneInfoCheck();
    afx_msg void OnAddPhone();
    afx_msg void OnClearScreen();
    afx_msg void OnEditGlyph();
    afx_msg void OnCancelButton();
    afx_msg void OnCharsetMultiLang();
    afx_msg void OnCharsetChinese();
    afx_msg void OnCharsetUserGlyph();
    afx_msg void OnBlockListItemChanged();
    afx_msg void OnClickParamList();
    DECLARE_MESSAGE_MAP()

private:
    // ---- screens (CFBDHMITextDlg.cpp) ----------------------------------------
    HmiPaletteOptions PaletteOptions() const;
    void CollectHmiBlocks();
    void LoadScreens();
    void ShowScreen(int screen);
    int ShownScreenNumber() const;
    void UpdatePhoneButton();
    BOOL StoreScreens();
    void CloseAsking();

    // ---- blocks and fields (_Blocks) -------------------------------------------
    void BuildBlockCandidates();
    void FillBlockList();
    void FillParamList(int row);
    void InsertField(int row, int k);
    void SelectFieldAtCursor();
    void SelectBlockRow(int row);
    int FindBlockRow(char letter, int number, const CString& name) const;
};
