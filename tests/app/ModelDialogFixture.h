// The least a model dialog test needs: the toolkit, the program's own
// resources and the program directory with the model description files.
#pragma once

#include "link/AppGlobals.h"
#include "platform/CComboBox.h"
#include "platform/CWinApp.h"
#include "platform/ProgramDir.h"
#include "platform/Resources.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

class ModelDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        UnloadLanguageLibrary();
        g_strProgramDir = GetProgramDir();
    }

    static CComboBox& Combo(CDialog& d, int id) { return *static_cast<CComboBox*>(d.GetDlgItem(id)); }
    static CString ItemText(CDialog& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    static CString EntryText(CDialog& d, int id, int index)
    {
        CString text;
        Combo(d, id).GetLBText(index, text);
        return text;
    }
};
