// The FBD view's tool choice: the tool in hand for the chosen id, the
// element and comment tools lent to the wire tool over a pin, and putting
// the tools down.
#include "fbd/CFBDView.h"

#include <initializer_list>

CFbdTool& CFBDView::CurrentTool()
{
    if (m_nTool == FBD_TOOL_WIRE)
        return m_wireTool;
    if (m_nTool == FBD_TOOL_COMMENT)
        return m_commentTool;
    if (m_nTool == FBD_TOOL_SPLIT)
        return m_splitTool;
    if (IsPlaceableTool(m_nTool))
        return m_placeTool;
    return m_selectTool;
}

// Every tool but the select and split tools puts something into the diagram.
void CFBDView::TakeTool(int id)
{
    m_nTool = id;
    if (id != FBD_TOOL_WIRE)
        DropConnectionTip();
    m_placeTool.placing = id != FBD_TOOL_SELECT && id != FBD_TOOL_SPLIT;
}

void CFBDView::LendWireToolOverPin(int pin)
{
    if (m_wireTool.armed && !m_wireTool.rubber && m_bToolOneShot) {
        m_nTool = m_nPrevTool;
        m_bToolOneShot = 0;
        m_nHoverPin = -1;
    }
    if (pin > 0 && !m_bToolOneShot && m_nTool != FBD_TOOL_WIRE) {
        m_nHoverPin = pin;
        m_nPrevTool = m_nTool;
        m_bToolOneShot = 1;
        m_nTool = FBD_TOOL_WIRE;
    }
}

void CFBDView::ReturnLentTool()
{
    if (!m_bToolOneShot)
        return;
    m_nTool = m_nPrevTool;
    m_bToolOneShot = 0;
}

void CFBDView::DropTool()
{
    m_wireTool.rubber = 0;
    TakeTool(FBD_TOOL_SELECT);
    m_nPrevTool = -1;
    m_bToolOneShot = 0;
}

void CFBDView::PutToolDown()
{
    for (CFbdTool* tool : std::initializer_list<CFbdTool*>{&m_selectTool, &m_wireTool, &m_placeTool,
                                                           &m_commentTool, &m_splitTool})
        tool->Cancel();
    TakeTool(FBD_TOOL_SELECT);
    m_nPrevTool = -1;
    m_bToolOneShot = 0;
    m_nHoverPin = -1;
    m_nHoverItem = -1;
    ClearSelection();
}
