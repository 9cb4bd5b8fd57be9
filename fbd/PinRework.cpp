#include "fbd/PinRework.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/CWire.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// Runs one script of pin steps on the element:
//   drop n, dropall out n, add [out] n, remove [out] n, renumber a b,
//   take n, rejoin, rejoinTo m, reroute [out] n
// separated by ';'. The ends of a taken wire are remembered by pin id: list
// positions shift as pins come and go.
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
        if (!out && std::sscanf(step.c_str(), " %15s %d %d", verb, &a, &b) < 1)
            return;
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
            Rejoin(m_targetId);
        else if (v == "rejoinTo")
            RejoinTo(a);
        else if (v == "reroute")
            m_program.ReconnectPinWires(m_item, a, direction);
    }

    // An output's wires, as many as it had links before the first drop.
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

    void RejoinTo(int number)
    {
        const int index = m_program.FindPin(m_item.m_strName, number, PIN_INPUT);
        Rejoin(index >= 0 && m_targetId > 0 ? m_program.m_PinList.GetAt(index).m_nId : 0);
    }

    // The remembered source joined to the pin of that id again.
    void Rejoin(int targetId)
    {
        const int s = m_program.m_PinList.FindIndexById(m_sourceId);
        const int t = m_program.m_PinList.FindIndexById(targetId);
        if (m_sourceId > 0 && targetId > 0 && s >= 0 && t >= 0) {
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

bool HasPinsInProgram(const CFBDProgram& program, const CItemBase& item)
{
    for (int i = 0; i < program.m_PinList.GetCount(); ++i)
        if (program.m_PinList.GetAt(i).m_strElemName == item.m_strName)
            return true;
    return false;
}

// A wire whose pin moved while the wire stayed on it (a renumbered input)
// would end beside its pin: it is routed afresh from where its pins are.
void RerouteWiresOffTheirPins(CFBDProgram& program, const CItemBase& item)
{
    for (int w = 0; w < program.m_WireList.GetCount(); ++w) {
        CWire& wire = program.m_WireList.GetAt(w);
        if (wire.m_strSourceName != item.m_strName && wire.m_strTargetName != item.m_strName)
            continue;
        CPoint s, t;
        if (wire.m_route.empty() || !wire.FindEnds(program.m_PinList, s, t))
            continue;
        if (wire.m_route.front().y != s.y || wire.m_route.back().y != t.y) {
            wire.m_route.clear();
            program.RouteWire(w);
        }
    }
}

} // namespace

void ReworkPinsForMode(CFBDProgram& program, CItemBase& item, int oldMode)
{
    const CString steps = item.ModeChangeSteps(oldMode);
    const bool placed = HasPinsInProgram(program, item);
    item.m_nPinCount = item.ModePinCount();
    if (!placed || steps.IsEmpty())
        return;
    PinScript(program, item).Run(steps.GetString());
    program.PlacePins(item);
    RerouteWiresOffTheirPins(program, item);
}
