// The ladder editor's layout in client pixels: preview cells 12 x 20 apart
// from (25, 55); multilang palette 36 entries a row from (30, 310); glyph
// palettes 20 entries a row, 22 pixels apart. Drawing, mouse and keys are
// the shared surface's.
#include "hmi/CLadderHMITextDlg.h"

#include "resource.h"

const HmiEditorLayout& LadderHmiLayout()
{
    static const HmiEditorLayout layout = {
        CPoint(25, 55), CPoint(30, 310), CPoint(30, 310), 25,
        CRect(14, 50, 226, 135), CRect(10, 305, 475, 425), 200,
    };
    return layout;
}

CRect CLadderHMITextDlg::PreviewCellRect(int cell) { return HmiPreviewCellRect(LadderHmiLayout(), cell); }
CRect CLadderHMITextDlg::MultilangCellRect(int k) { return HmiMultilangCellRect(LadderHmiLayout(), k); }
CRect CLadderHMITextDlg::GlyphCellRect(int j) { return HmiGlyphCellRect(LadderHmiLayout(), j); }

void CLadderHMITextDlg::OnCharsetMultiLang() { SwitchCharset(HMI_CHARSET_MULTILANG, IDC_HMI_GLYPH_EDIT, IDC_HMI_GLYPH_CLEAR); }
void CLadderHMITextDlg::OnCharsetChinese() { SwitchCharset(HMI_CHARSET_CHINESE, IDC_HMI_GLYPH_EDIT, IDC_HMI_GLYPH_CLEAR); }
void CLadderHMITextDlg::OnCharsetUserGlyph() { SwitchCharset(HMI_CHARSET_USERGLYPH, IDC_HMI_GLYPH_EDIT, IDC_HMI_GLYPH_CLEAR); }
