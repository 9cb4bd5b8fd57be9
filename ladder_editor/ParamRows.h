// The parameter rows of the block pages (MX, PI ...): per row a source
// combo, a constant edit and an operand number edit over each other, for
// one nibble-form cell of the shown record. One set serves a page: it fills
// the combos, shows the cells and takes the notifications of its controls.
#pragma once

#include "platform/Types.h"

#include <vector>

class CDialog;

struct ParamRow {
    int source;    // source combo id
    int constant;  // constant edit id
    int number;    // operand number edit id
    int offset;    // cell offset in the record
    int lowest;    // constant range; a positive row stores 0 as 1
    int highest;
};

class CParamRowSet {
public:
    CParamRowSet(CDialog& page, const ParamRow* rows, int count);

    void FillSources(BOOL series3);
    void Show(const BYTE* record);
    // Handles a notification of one of the rows' controls; FALSE for others.
    BOOL Route(UINT id, int code, BYTE* record);
    // The ids the run lock disables.
    void AppendControls(std::vector<int>& ids) const;

private:
    const ParamRow* RowOf(UINT id, int ParamRow::*field) const;
    void PutBack(int id, const char* format, int value);
    void OnSource(const ParamRow& row, BYTE* cell);
    void OnNumber(const ParamRow& row, BYTE* cell);
    void OnConstant(const ParamRow& row, BYTE* cell);

    CDialog& m_page;
    const ParamRow* m_rows;
    int m_count;
    BOOL m_bFilling = FALSE;
};
