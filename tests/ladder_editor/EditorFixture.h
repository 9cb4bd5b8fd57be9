// A new project with its ladder station shown, for the instruction editors:
// the view to click and key into, the program whose text and tables the
// editors write, and helpers to drive dialog controls by id.
#pragma once

#include "tests/app/LadderWindowFixture.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/GuiInput.h"

#include <filesystem>
#include <string>

class EditorFixture : public LadderWindowFixture {
public:
    void Open()
    {
        OpenLadderStation();
    }

    CPoint At(int column, int row) const
    {
        const CPoint logical = view->CellAnchor(column, row);
        const CPoint scroll = view->GetScrollPosition();
        return CPoint(logical.x - scroll.x, logical.y - scroll.y);
    }
    void DoubleClick(int column, int row) { SimulateMouse(view, WM_LBUTTONDBLCLK, At(column, row)); }

    static CComboBox* Combo(CDialog& dlg, int id) { return static_cast<CComboBox*>(dlg.GetDlgItem(id)); }
    static CString Text(CDialog& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    static CString ComboText(CDialog& dlg, int id)
    {
        CString text;
        CComboBox* combo = Combo(dlg, id);
        if (combo->GetCurSel() >= 0)
            combo->GetLBText(combo->GetCurSel(), text);
        return text;
    }

    static std::filesystem::path TestDir() { return MakeTestDir("ladder-editor"); }
    static std::string ScreenshotFile(const char* name) { return ScreenshotPath(name); }

};
