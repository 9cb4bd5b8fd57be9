// The script driver of the edit model tests.
#include "tests/controls/EditScript.h"

#include "platform/Types.h"

#include <cctype>
#include <sstream>

namespace {

// The virtual-key code a character's key sends.
unsigned KeyOf(char c)
{
    // Letter and digit keys have the code of the capital character, so 'a' gives 0x41. The cast
    // matters because isalnum is undefined for negative values.
    if (std::isalnum(static_cast<unsigned char>(c)))
        return unsigned(std::toupper(static_cast<unsigned char>(c)));
    switch (c) {
    case '.': return 0xBE;
    case '-': return 0xBD;
    case ',': return 0xBC;
    case '/': return 0xBF;
    case ' ': return VK_SPACE;
    // A character without a code here still reaches the model as Type's second argument.
    default: return 0;
    }
}

void RunAction(CEditModel& model, const std::string& action)
{
    std::istringstream in(action);
    std::string verb;
    in >> verb;
    std::string rest;
    std::getline(in, rest);
    // Only the one blank after the verb goes; further blanks belong to the text.
    if (!rest.empty() && rest[0] == ' ')
        rest.erase(0, 1);
    // Backspace sends a character besides its key, hence the code twice; the other editing keys
    // pass 0 as they send none.
    if (verb == "bs")
        model.Type(VK_BACK, VK_BACK);
    else if (verb == "del")
        model.Type(VK_DELETE, 0);
    else if (verb == "left")
        model.Type(VK_LEFT, 0);
    else if (verb == "right")
        model.Type(VK_RIGHT, 0);
    else if (verb == "home")
        model.Type(VK_HOME, 0);
    else if (verb == "end")
        model.Type(VK_END, 0);
    else if (verb == "up")
        model.Type(VK_UP, 0);
    else if (verb == "down")
        model.Type(VK_DOWN, 0);
    else if (verb == "sel") {
        // Stay 0 when the numbers are missing, so a bare {sel} puts the caret at the start.
        int s = 0;
        int e = 0;
        std::istringstream(rest) >> s >> e;
        model.SetSel(s, e);
    } else if (verb == "paste") {
        // The clipboard must be filled before the paste is sent, and the cast requires a
        // ScriptHost as host.
        static_cast<ScriptHost&>(model.Host()).clipboard = rest.c_str();
        model.SendPaste();
    } else if (verb == "cut")
        model.SendCut();
    else if (verb == "clear")
        model.SendClear();
    else if (verb == "set")
        model.SendSetText(rest.c_str());
    else if (verb == "kill")
        model.SendKillFocus();
    // Messages the action posted are handled now, so the next action meets the finished state.
    model.DeliverPosted();
}

}  // namespace

void RunEditScript(CEditModel& model, const std::string& script)
{
    for (size_t i = 0; i < script.size(); i++) {
        if (script[i] != '{') {
            model.Type(KeyOf(script[i]), static_cast<unsigned char>(script[i]));
            continue;
        }
        // The first closing brace ends the action, so TEXT cannot contain one, and each opening
        // brace needs its partner. For "{up}" close is 3 and the action is "up".
        const size_t close = script.find('}', i);
        RunAction(model, script.substr(i + 1, close - i - 1));
        // Leaves i on the brace; the loop's own step moves past it.
        i = close;
    }
}

std::string EditState(const CEditModel& model)
{
    int s = 0;
    int e = 0;
    model.GetSel(s, e);
    return std::string(model.GetWindowText()) + "|" + std::to_string(s) + "," + std::to_string(e);
}
