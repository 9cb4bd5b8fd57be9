// What the tests of a station frame linked to the relay emulator do alike on
// both station kinds: Write through to the download's end, and the requests
// the controller was sent. The kind's fixture names its station and its
// controller.
#pragma once

#include "tests/app/AppFixture.h"

#include "link/CProgramBase.h"
#include "platform/GuiInput.h"
#include "tests/support/ModalScript.h"
#include "tools/relay_emulator/CRelayController.h"

#include <algorithm>
#include <string>
#include <vector>

class LinkedFrameFixture : public AppFixture {
protected:
    // Write with `questions` questions answered Yes, through to the
    // download's last message.
    void WriteAndWait(ModalScript& script, int questions = 1)
    {
        for (int i = 0; i < questions; ++i)
            script.Dialog(IDD_MSG_YESNO, IDOK);
        script.MessageBox(IDOK);
        Command(ID_WRITE);
        ASSERT_TRUE(LinkedStation()->m_bDownloading);
        EXPECT_TRUE(AfxPumpUntil([this] { return !LinkedStation()->m_bDownloading; }, 30000));
    }
    void WriteAndWait()
    {
        ModalScript script;
        WriteAndWait(script);
    }

    // Whether the controller was sent these letters since request `from`.
    bool Sent(const std::string& letters, size_t from = 0) const
    {
        const std::vector<std::string> log = Controller().RequestLog();
        return std::find(log.begin() + long(std::min(from, log.size())), log.end(), letters) != log.end();
    }
    size_t LogSize() const { return Controller().RequestLog().size(); }

    virtual CProgramBase* LinkedStation() const = 0;
    virtual const CRelayController& Controller() const = 0;
};
