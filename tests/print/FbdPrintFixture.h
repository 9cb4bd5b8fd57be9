// The fixture of the FBD printing tests: a new project with an FBD station
// shown, elements placed straight into its program, and the station's print
// command answered with the PDF writer.
#pragma once

#include "tests/app/AppFixture.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/ElementFactory.h"
#include "tests/support/TestSupport.h"

#include <string>
#include <vector>

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

class FbdPrintTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        NewProject();
        AddStation(STATION_FBD, "fbd");
        ASSERT_TRUE(frame->SelectStation(1));
        program = frame->GetDocument()->GetCurrentFbdProgram();
        ASSERT_NE(nullptr, program);
        view = frame->m_pFbdFrame->GetFbdView();
        ASSERT_NE(nullptr, view);
        pdf = MakeTestDir("print_fbd") + "/station.pdf";
    }

    CItemBase* Element(int type, const char* name, int x = 100, int y = 100, int page = 1,
                       const char* symbol = "")
    {
        CItemBase* item = CreateElementOfType(type);
        item->SetName(name);
        item->SetSymbol(symbol);
        item->m_ptPos = CPoint(x, y);
        item->m_nPage = page;
        program->m_ItemList.Add(item);
        return item;
    }
    CItemPin Pin(const char* elem, int number, int direction)
    {
        CItemPin pin;
        pin.m_nId = program->m_PinList.GetMaxId() + 1;
        pin.m_strElemName = elem;
        pin.m_strPinNumber.Format("%d", number);
        pin.m_nDirection = direction;
        const CItemBase* item = program->m_ItemList.FindByName(elem);
        const CPoint offset = item->PinOffset(number, direction);
        pin.m_ptPos = CPoint(item->m_ptPos.x + offset.x, item->m_ptPos.y + offset.y);
        program->m_PinList.Add(pin);
        return pin;
    }

    // The station's print command (as the main frame's Print sends it),
    // the print dialog answered with the PDF writer.
    void PrintStation()
    {
        ModalScript script;
        script.PrintDialog(pdf.c_str());
        view->SendMessage(WM_COMMAND, ID_PRINT_FBD_STATION);
    }

    CFBDProgram* program = nullptr;
    CFBDView* view = nullptr;
    std::string pdf;
};

