// The pins of a timer follow its mode: when its dialog changes the mode to
// one of another pin group, inputs and outputs are added, removed or
// renumbered, and the wires at them are taken off and joined again so that
// they run from the pins' new places. Each change is a short script of pin
// steps, one row per pair of groups.
#include "fbd/CFBDView.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// Timer pin groups: A modes 0, 4, 7 (inputs 1-2, outputs 0-1); B modes 1, 2,
// 3, 5 (inputs 1-3); C mode 6 (inputs 1-3, outputs 0-2); D mode 8 (inputs 1-4).
char TimerGroup(int mode)
{
    if (mode == 6)
        return 'C';
    if (mode == 8)
        return 'D';
    return mode == 1 || mode == 2 || mode == 3 || mode == 5 ? 'B' : 'A';
}

struct GroupChange {
    char to, from;
    const char* steps;
};

const GroupChange kTimerChanges[] = {
    {'C', 'A', "take 2; add 3; add out 2; rejoin; take 1; rejoin; reroute out 1; reroute out 0"},
    {'C', 'B', "drop 2; add out 2; reroute out 1; reroute out 0"},
    {'C', 'D', "drop 2; remove 3; renumber 4 3; take 1; rejoin; take 3; rejoin; add out 2; reroute out 1; reroute out 0"},
    {'B', 'A', "take 2; renumber 2 3; add 2; rejoin; take 1; rejoin"},
    {'B', 'C', "drop 2; dropall out 2; remove out 2; reroute out 1; reroute out 0"},
    {'B', 'D', "remove 3; renumber 4 3; take 1; rejoin; take 2; rejoin; take 3; rejoin"},
    {'D', 'A', "take 2; renumber 2 4; add 2; add 3; rejoin; take 1; rejoin; reroute out 1; reroute out 0"},
    {'D', 'B', "take 3; renumber 3 4; add 3; rejoin; take 1; rejoin; take 2; rejoin; reroute out 1; reroute out 0"},
    {'D', 'C', "remove 3; take 2; renumber 2 4; add 2; add 3; rejoin; take 1; rejoin; dropall out 2; remove out 2; reroute out 1; reroute out 0"},
    {'A', 'B', "remove 2; renumber 3 2; take 1; rejoin"},
    {'A', 'C', "remove 3; take 2; rejoin; take 1; rejoin; dropall out 2; remove out 2; reroute out 1; reroute out 0"},
    {'A', 'D', "remove 2; remove 3; renumber 4 2; take 1; rejoin; take 2; rejoin"},
};

// Runs one script of pin steps on the element. The ends of a taken wire are
// remembered by pin id: list positions shift as pins come and go.
class PinScript {
public:
    PinScript(CFBDProgram& program, const CItemBase& item) : m_program(program), m_item(item) {}

    void Run(const char* steps)
    {
        std::stringstream all(steps);
        std::string step;
        while (std::getline(all, step, ';'))
            RunStep(step);
    }

private:
    void RunStep(const std::string& step)
    {
        char verb[16] = {}, word[8] = {};
        int a = 0, b = 0;
        const bool out = std::sscanf(step.c_str(), " %15s %7s %d", verb, word, &a) == 3 &&
                         std::strcmp(word, "out") == 0;
        if (!out)
            std::sscanf(step.c_str(), " %15s %d %d", verb, &a, &b);
        const int direction = out ? PIN_OUTPUT : PIN_INPUT;
        const std::string v = verb;
        if (v == "drop")
            m_program.DisconnectPin(m_item, a, direction);
        else if (v == "dropall")
            DropAll(a, direction);
        else if (v == "add")
            m_program.AddOrRemovePin(m_item, a, TRUE, direction);
        else if (v == "remove") {
            DropAll(a, direction);
            m_program.AddOrRemovePin(m_item, a, FALSE, direction);
        } else if (v == "renumber")
            m_program.RenumberPin(m_item, a, b);
        else if (v == "take")
            Take(a);
        else if (v == "rejoin")
            Rejoin();
        else if (v == "reroute")
            m_program.ReconnectPinWires(m_item, a, direction);
    }

    void DropAll(int number, int direction)
    {
        const int index = m_program.FindPin(m_item.m_strName, number, direction);
        const int links = index < 0 ? 0
                          : direction == PIN_OUTPUT ? m_program.m_PinList.GetAt(index).m_nLinkCount
                                                    : 1;
        for (int i = 0; i < links; ++i)
            m_program.DisconnectPin(m_item, number, direction);
    }

    void Take(int number)
    {
        int source = -1, target = -1;
        m_program.FindWireEndPins(m_item, number, PIN_INPUT, source, target);
        m_sourceId = source >= 0 ? m_program.m_PinList.GetAt(source).m_nId : 0;
        m_targetId = target >= 0 ? m_program.m_PinList.GetAt(target).m_nId : 0;
        m_program.DisconnectPin(m_item, number, PIN_INPUT);
    }

    void Rejoin()
    {
        const int s = m_program.m_PinList.FindIndexById(m_sourceId);
        const int t = m_program.m_PinList.FindIndexById(m_targetId);
        if (m_sourceId > 0 && m_targetId > 0 && s >= 0 && t >= 0) {
            const CItemPin source = m_program.m_PinList.GetAt(s), target = m_program.m_PinList.GetAt(t);
            m_program.Connect(source, target, 1);
        }
        m_sourceId = m_targetId = 0;
    }

    CFBDProgram& m_program;
    const CItemBase& m_item;
    int m_sourceId = 0;
    int m_targetId = 0;
};

} // namespace

void CFBDView::ReworkPinsForMode(CItemBase& item, int oldMode)
{
    if (!BindProgram() || item.m_nType != ELEM_TIMER)
        return;
    const char from = TimerGroup(oldMode), to = TimerGroup(FbdBlockMode(item));
    item.m_nPinCount = PinCountForMode(item);
    for (const GroupChange& change : kTimerChanges)
        if (change.from == from && change.to == to)
            PinScript(*m_pProgram, item).Run(change.steps);
}
