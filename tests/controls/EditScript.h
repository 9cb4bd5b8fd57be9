// Drives an edit model by a short script, as a user would at the keyboard:
// plain characters are typed (key down, then the character), and braces hold
// the other actions: {bs} {del} {left} {right} {home} {end} {up} {down}
// {sel S E} {paste TEXT} {cut} {clear} {set TEXT} {kill}.
#pragma once

#include "controls/CEditModel.h"

#include <string>
#include <vector>

// A window side that keeps its own clipboard and counts beeps and messages.
class ScriptHost : public CEditModelHost {
public:
    CString GetClipboard() const override { return clipboard; }
    void SetClipboard(const CString& text) override { clipboard = text; }
    void ShowMessage(const CString& text) override { messages.push_back(std::string(text)); }
    void TakeFocus() override { ++focusTaken; }

    CString clipboard;
    std::vector<std::string> messages;
    int focusTaken = 0;
};

void RunEditScript(CEditModel& model, const std::string& script);

// "text|s,e": the model's text and selection, for one comparison per row.
std::string EditState(const CEditModel& model);
