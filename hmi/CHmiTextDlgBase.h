// What the ladder and FBD HMI/Text editors share on screen: the 4 x 16 LCD
// preview of the shown screen, the three character palettes, the blinking
// cursor bar, palette clicks, preview clicks and typing, all over one typing
// engine. Each editor gives its layout (where the preview and palettes sit)
// and its field forms; the dialogs around them are their own, and each
// message map lists the timer, paint and mouse messages handled here.
#pragma once

#include "hmi/ChineseGlyphInput.h"
#include "hmi/HmiScreenEdit.h"
#include "platform/CDialog.h"

#include <functional>
#include <memory>

// Client pixels of an editor's surfaces. Cells are addressed by their
// top-left corner; a hit test excludes the right and bottom edges.
struct HmiEditorLayout {
    CPoint preview;    // cell 0 of the preview; cells 12 x 20 apart
    CPoint multilang;  // entry 0 of the multilang palette; 36 a row, 12 x 19 apart
    CPoint glyphs;     // entry 0 of the glyph palettes; 20 a row, 22 x 22 apart
    int glyphWidth;    // hit width of a glyph palette entry
    CRect previewArea;
    CRect paletteArea;
    int paletteTop;    // clicks below this test the palette, above it the preview
};

CRect HmiPreviewCellRect(const HmiEditorLayout& layout, int cell);
CRect HmiMultilangCellRect(const HmiEditorLayout& layout, int entry);
CRect HmiGlyphCellRect(const HmiEditorLayout& layout, int entry);

class CHmiTextDlgBase : public CDialog {
public:
    CHmiTextDlgBase(UINT nIDTemplate, const HmiEditorLayout& layout);
    ~CHmiTextDlgBase() override;

    int m_bBlinkOn = 0;
    int m_nCharset = HMI_CHARSET_MULTILANG;
    UserGlyphTable m_userGlyphs = {};
    CString m_strPhone; // the phone number edit IDC_HMI_PHONE
    // Runs the analog settings dialog (a window of a layer above); none:
    // the button does nothing.
    std::function<void()> m_runAnalogSettings;

    // The engine holding screens, glyphs and cursor (null before opening).
    CHmiScreenEdit* Edit() const { return m_pEdit.get(); }
    const CHmiPalette* Palette() const { return m_pPalette.get(); }
    // The palette entry under a point for the current palette; -1 for none.
    int PaletteEntryAt(CPoint point) const;
    // The preview cell under a point; -1 for none.
    int PreviewCellAt(CPoint point) const;

protected:
    // Builds palette, forms and engine of `screens` blank screens.
    void CreateEngine(int screens, const HmiPaletteOptions& options, std::unique_ptr<CHmiFieldForms> forms);
    void StartBlink();
    void RepaintPreview();
    void RepaintPalette();
    void SwitchCharset(int charset, int editButton, int clearButton);

    // The user glyphs in the Chinese input dialog; on OK they come back and
    // the screens count as changed.
    void EditUserGlyphs();
    // The phone number dialog on m_strPhone; FALSE (after saying why for a
    // screen from `phoneScreens` on) when no number was taken.
    BOOL AskPhoneNumber(int phoneScreens);
    // Asks the text of `askId`; on Yes every cell of the shown screen blanks.
    void ClearScreenAsking(UINT askId);

    afx_msg void OnChangePhone();
    afx_msg void OnAnalogSet();

    // A palette entry clicked; TRUE when something was written.
    virtual BOOL ClickPaletteEntry(int entry) { return m_pEdit->ClickPalette(entry); }
    // A character typed while the multilang palette is chosen.
    virtual BOOL TypeCharacter(int ch) { return m_pEdit->TypeChar(ch); }
    // After a click moved the cursor to a preview cell.
    virtual void OnPreviewCellClicked() {}
    // The key's character under the keyboard state, -1 for no typing key.
    virtual int KeyCharacter(UINT vk) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;

    std::unique_ptr<CHmiPalette> m_pPalette;
    std::unique_ptr<CHmiFieldForms> m_pForms;
    std::unique_ptr<CHmiScreenEdit> m_pEdit;

private:
    void DrawPreview(CDC& dc);
    void DrawPalette(CDC& dc);
    void DrawWideGlyph(CDC& dc, int x, int y, int marker, int index, int width, int height, int dy);
    void DrawCursorBar(CDC& dc, BOOL on);
    void SetShapeAt(CPoint point);
    const BYTE* GlyphPattern(int marker, int index) const;

    const HmiEditorLayout& m_layout;
};
