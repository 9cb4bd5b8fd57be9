// Command targets and their message maps: a static table per class that maps
// command ids, update requests, control notifications and registered messages
// (WM_USER+n) to member functions. Routing between targets is the windows'.
#pragma once

#include "platform/CObject.h"

class CCmdTarget;
class CCmdUI;

// Handlers are ordinary members; the tag only marks them in class headers.
#define afx_msg

// Codes offered with a command id to OnCmdMsg.
enum : int {
    CN_COMMAND = 0,
    CN_UPDATE_COMMAND_UI = -1,
    // Asks whether some target has a command entry for the id; runs nothing.
    CN_PROBE_COMMAND = -2,
};

// Control notification codes (the high word of WM_COMMAND's wParam).
enum : UINT {
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,
    CBN_EDITCHANGE = 5,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
};

enum class MsgEntryKind : BYTE { End, Command, CommandEx, Update, Message, Marker };

// Arguments and result of a registered message passed to its handler thunk.
struct MsgArgs {
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
};

struct MsgMapEntry {
    MsgEntryKind kind;
    UINT nMessage;  // Message and Marker entries
    UINT nCode;     // Command entries: notification code, 0 for menus and clicks
    UINT nFirstId;
    UINT nLastId;
    BOOL (*pfnCall)(CCmdTarget* pTarget, UINT nId, void* pArgs);
};

struct MsgMap {
    const MsgMap* (*pfnGetBaseMap)();
    const MsgMapEntry* pEntries;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Offers a command (CN_COMMAND or a notification code), an update request
    // (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) or a probe to this target's
    // map chain, derived class first. TRUE when an entry took it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra);
    // Runs this target's entry for a registered message; FALSE when none.
    BOOL OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    static const MsgMap* GetThisMessageMap();
    virtual const MsgMap* GetMessageMap() const;
};

// Calls from map entries into members of the class that owns the map.
namespace MsgThunk {
template <class T, class M, M F>
BOOL Command(CCmdTarget* t, UINT, void*)
{
    (static_cast<T*>(t)->*F)();
    return TRUE;
}
template <class T, class M, M F>
BOOL CommandRange(CCmdTarget* t, UINT id, void*)
{
    (static_cast<T*>(t)->*F)(id);
    return TRUE;
}
template <class T, class M, M F>
BOOL CommandEx(CCmdTarget* t, UINT id, void*)
{
    return (static_cast<T*>(t)->*F)(id) ? TRUE : FALSE;
}
template <class T, class M, M F>
BOOL Update(CCmdTarget* t, UINT, void* ui)
{
    (static_cast<T*>(t)->*F)(static_cast<CCmdUI*>(ui));
    return TRUE;
}
template <class T, class M, M F>
BOOL Message(CCmdTarget* t, UINT, void* args)
{
    MsgArgs* a = static_cast<MsgArgs*>(args);
    a->result = (static_cast<T*>(t)->*F)(a->wParam, a->lParam);
    return TRUE;
}
}  // namespace MsgThunk

#define AFX_MAP_MEMBER(fn) ThisClass, decltype(&ThisClass::fn), &ThisClass::fn

#define DECLARE_MESSAGE_MAP()                                      \
protected:                                                         \
    static const MsgMap* GetThisMessageMap();                      \
    const MsgMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                     \
    const MsgMap* theClass::GetMessageMap() const                  \
    {                                                              \
        return GetThisMessageMap();                                \
    }                                                              \
    const MsgMap* theClass::GetThisMessageMap()                    \
    {                                                              \
        typedef theClass ThisClass;                                \
        typedef baseClass TheBaseClass;                            \
        static const MsgMapEntry entries[] = {

#define END_MESSAGE_MAP()                                          \
            { MsgEntryKind::End, 0, 0, 0, 0, nullptr }             \
        };                                                         \
        static const MsgMap map = { &TheBaseClass::GetThisMessageMap, entries }; \
        return &map;                                               \
    }

// Menu, toolbar and accelerator commands: void OnX().
#define ON_COMMAND(id, fn)                                         \
    { MsgEntryKind::Command, 0, 0, UINT(id), UINT(id),             \
      &MsgThunk::Command<AFX_MAP_MEMBER(fn)> },
// void OnX(UINT nID) for every id of the range.
#define ON_COMMAND_RANGE(first, last, fn)                          \
    { MsgEntryKind::Command, 0, 0, UINT(first), UINT(last),        \
      &MsgThunk::CommandRange<AFX_MAP_MEMBER(fn)> },
// BOOL OnX(UINT nID): FALSE lets routing go on to the next target.
#define ON_COMMAND_EX(id, fn)                                      \
    { MsgEntryKind::CommandEx, 0, 0, UINT(id), UINT(id),           \
      &MsgThunk::CommandEx<AFX_MAP_MEMBER(fn)> },
#define ON_COMMAND_EX_RANGE(first, last, fn)                       \
    { MsgEntryKind::CommandEx, 0, 0, UINT(first), UINT(last),      \
      &MsgThunk::CommandEx<AFX_MAP_MEMBER(fn)> },
// void OnUpdateX(CCmdUI* pCmdUI): enable and check state of an item.
#define ON_UPDATE_COMMAND_UI(id, fn)                               \
    { MsgEntryKind::Update, 0, 0, UINT(id), UINT(id),              \
      &MsgThunk::Update<AFX_MAP_MEMBER(fn)> },
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, fn)                \
    { MsgEntryKind::Update, 0, 0, UINT(first), UINT(last),         \
      &MsgThunk::Update<AFX_MAP_MEMBER(fn)> },
// A control notification by control id: void OnX().
#define ON_CONTROL(code, id, fn)                                   \
    { MsgEntryKind::Command, 0, UINT(code), UINT(id), UINT(id),    \
      &MsgThunk::Command<AFX_MAP_MEMBER(fn)> },
#define ON_CONTROL_RANGE(code, first, last, fn)                    \
    { MsgEntryKind::Command, 0, UINT(code), UINT(first), UINT(last), \
      &MsgThunk::CommandRange<AFX_MAP_MEMBER(fn)> },
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
// A registered message: LRESULT OnX(WPARAM, LPARAM).
#define ON_MESSAGE(message, fn)                                    \
    { MsgEntryKind::Message, UINT(message), 0, 0, 0,               \
      &MsgThunk::Message<AFX_MAP_MEMBER(fn)> },

// Window messages reach their virtual handlers (CWnd::OnTimer and the like)
// whether or not the map names them; these entries only document the class.
#define AFX_MARKER_ENTRY(message) { MsgEntryKind::Marker, UINT(message), 0, 0, 0, nullptr },
#define ON_WM_CREATE() AFX_MARKER_ENTRY(WM_CREATE)
#define ON_WM_DESTROY() AFX_MARKER_ENTRY(WM_DESTROY)
#define ON_WM_SIZE() AFX_MARKER_ENTRY(WM_SIZE)
#define ON_WM_PAINT() AFX_MARKER_ENTRY(WM_PAINT)
#define ON_WM_CLOSE() AFX_MARKER_ENTRY(WM_CLOSE)
#define ON_WM_TIMER() AFX_MARKER_ENTRY(WM_TIMER)
#define ON_WM_SETFOCUS() AFX_MARKER_ENTRY(WM_SETFOCUS)
#define ON_WM_KILLFOCUS() AFX_MARKER_ENTRY(WM_KILLFOCUS)
#define ON_WM_KEYDOWN() AFX_MARKER_ENTRY(WM_KEYDOWN)
#define ON_WM_KEYUP() AFX_MARKER_ENTRY(WM_KEYUP)
#define ON_WM_CHAR() AFX_MARKER_ENTRY(WM_CHAR)
#define ON_WM_MOUSEMOVE() AFX_MARKER_ENTRY(WM_MOUSEMOVE)
#define ON_WM_LBUTTONDOWN() AFX_MARKER_ENTRY(WM_LBUTTONDOWN)
#define ON_WM_LBUTTONUP() AFX_MARKER_ENTRY(WM_LBUTTONUP)
#define ON_WM_LBUTTONDBLCLK() AFX_MARKER_ENTRY(WM_LBUTTONDBLCLK)
#define ON_WM_RBUTTONDOWN() AFX_MARKER_ENTRY(WM_RBUTTONDOWN)
#define ON_WM_RBUTTONUP() AFX_MARKER_ENTRY(WM_RBUTTONUP)
#define ON_WM_MOUSEWHEEL() AFX_MARKER_ENTRY(0x020A)
#define ON_WM_HSCROLL() AFX_MARKER_ENTRY(WM_HSCROLL)
#define ON_WM_VSCROLL() AFX_MARKER_ENTRY(WM_VSCROLL)
