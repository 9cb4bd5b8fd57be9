// One exchange of a station over its own connection: the request built for
// the station's number, the reply kept. The Link sequence, the link
// watch and the generic device commands share it.
#pragma once

#include "link/CProgramBase.h"
#include "link/CRelayLink.h"
#include "link/LinkSequence.h"

#include <algorithm>
#include <iterator>

class CStationExchange {
public:
    explicit CStationExchange(CProgramBase& program)
        : m_program(program), m_link(program.BoundLink())
    {
    }

    BOOL Send(void (CRelayLink::*build)(BYTE*), int command)
    {
        Clear();
        (m_link.*build)(m_frame);
        return Run(command);
    }

    // A request with arguments: build(link, frame) writes it.
    template <class Build>
    BOOL SendBuilt(Build build, int command)
    {
        Clear();
        build(m_link, m_frame);
        return Run(command);
    }

    BOOL SendVersionRead()
    {
        return SendBuilt([](CRelayLink& link, BYTE* frame) {
            link.BuildSRValue(frame, 'V', CMD_SR_VERSION);
        }, CMD_SR_VERSION);
    }

    BOOL ReadModel(ModelReply& model)
    {
        return Send(&CRelayLink::BuildMR, CMD_MR) && ParseModelReply(reply, model);
    }

    // The station's number; the link follows it.
    void SetStation(int station) { m_program.m_nStationId = station; }

    // A station whose port closed is not linked.
    void Close()
    {
        if (m_program.m_serial.Close() == 0)
            m_program.m_bLinked = 0;
    }

    BYTE reply[RELAY_BUFFER_SIZE] = {};

private:
    void Clear()
    {
        std::fill(std::begin(m_frame), std::end(m_frame), 0);
        std::fill(std::begin(reply), std::end(reply), 0);
    }

    BOOL Run(int command)
    {
        return m_link.SendCommand(m_program, m_frame, command, reply) != EXCHANGE_FAILED;
    }

    CProgramBase& m_program;
    CRelayLink m_link;
    BYTE m_frame[RELAY_BUFFER_SIZE] = {};
};
