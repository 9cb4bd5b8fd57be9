// The connection points of FBD elements and the program's pin list. A pin
// names its element by name and is found by its id, which wires store.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"

#include <deque>

enum : int { PIN_INPUT = 0, PIN_OUTPUT = 1 };

class CItemPin {
public:
    CItemPin() = default;
    virtual ~CItemPin() = default;
    // Equal in what the station file keeps (value and previous value are
    // live only).
    bool operator==(const CItemPin& other) const;

    // The 8 x 8 box around the pin's point, right and bottom edges outside.
    BOOL HitTest(int x, int y) const;

    int m_nId = 0;                 // unique in the program
    CPoint m_ptPos;                // diagram units, on the element's edge
    int m_nDirection = PIN_INPUT;
    CString m_strElemName;
    int m_bConnected = 0;          // an input pin has a wire
    int m_nValue = 0;              // delivered in this scan
    int m_nPrevValue = 0;          // delivered in the previous scan
    CString m_strSource;           // input pin: name of the feeding element
    int m_nLinkCount = 0;          // output pin: wires starting here
    CString m_strPinNumber;        // "0" the output, "1" up the inputs
    int m_nPeerId = 0;             // input pin: id of the feeding output pin
};

class CItemPinList {
public:
    CItemPinList() = default;
    virtual ~CItemPinList() = default;

    int GetCount() const { return int(m_pins.size()); }
    CItemPin& GetAt(int index) { return m_pins[size_t(index)]; }
    const CItemPin& GetAt(int index) const { return m_pins[size_t(index)]; }
    void Add(const CItemPin& pin) { m_pins.push_back(pin); }
    void RemoveAt(int index) { m_pins.erase(m_pins.begin() + index); }
    void RemoveAll() { m_pins.clear(); }

    // The id of the first pin under the point whose element name does not
    // start with a digit 1 to 9 (split points' pins are never picked), or -1.
    int FindAt(int x, int y) const;
    // The largest positive id, or 0: a new pin takes GetMaxId() + 1.
    int GetMaxId() const;
    // The index of the last pin with that id, or -1.
    int FindIndexById(int id) const;

private:
    std::deque<CItemPin> m_pins;
};
