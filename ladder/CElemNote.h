// The operand comment tables of a ladder station: one sorted list per
// operand kind, looked up by operand name (Q01, AS0A) for display and
// printing, and stored in the station body in its own archive form.
#pragma once

#include "ladder/CNoteList.h"
#include "platform/CObject.h"
#include "platform/CString.h"

#include <memory>
#include <vector>

class CArchive;

class CElemNote : public CObject {
    DECLARE_DYNCREATE(CElemNote)
public:
    CElemNote() = default;
    ~CElemNote() override { RemoveAll(); }
    CElemNote(const CElemNote&) = delete;
    CElemNote& operator=(const CElemNote&) = delete;

    // The first list of the kind, or null.
    CNoteList* FindList(int type) const;
    // Appends a new empty list of the kind (callers look with FindList first).
    CNoteList* AddList(int type);
    // The kind of an operand name's first two characters (case-sensitive), 0
    // when none.
    static int TypeFromLetters(char first, char second);
    // The kind letters of a list kind; "I" for a kind without letters.
    static CString LettersFromType(int type);
    // The comment of an operand such as Q01 or AS0A; empty when none.
    CString GetNote(const CString& name) const;
    void RemoveAll() { m_Lists.clear(); }

    // List count, then each list (CNoteList::Store).
    void Store(CArchive& ar) const;
    // Appends the stored lists to those present; FALSE for a short or corrupt
    // archive, keeping the lists read before the fault.
    BOOL Load(CArchive& ar);

    std::vector<std::unique_ptr<CNoteList>> m_Lists;
};
