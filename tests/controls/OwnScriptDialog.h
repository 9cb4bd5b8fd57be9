// Runs a test dialog from the test's own resource script as a modal: shown
// and active (hover, focus and row places need that), checked, and closed
// with Cancel; the program's own resource script is put back afterwards.
#pragma once

#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/Resources.h"
#include "resources/ProgramResources.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <functional>

template <class Dialog>
void RunOwnScriptDialog(const char* resourceScript, UINT dialogId, const std::function<void(Dialog&)>& check)
{
    ASSERT_TRUE(AfxInitToolkit());
    RegisterOwnResourceScript(resourceScript);
    Dialog dlg;
    ModalScript script;
    script.Dialog(dialogId, IDCANCEL, [&](CDialog&) {
        dlg.ShowWindow(SW_SHOW);
        AfxPumpUntil([&dlg] { return CWnd::GetActiveWindow() == &dlg; }, 1000);
        check(dlg);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    RegisterOwnResourceScript(OwnResourceScriptText());
}
