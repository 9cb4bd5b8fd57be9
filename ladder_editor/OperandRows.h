// The operand rows of the value-block pages (AS, MD, AR, LG, MX, PI): per
// row an operand-type combo with its analog popups, a constant field and a
// two-digit operand number field over one nibble-form cell of the shown
// record. One set serves a page: it fills and shows the rows and takes their
// notifications and the combos' posted messages; the page then shows its
// record again.
#pragma once

#include "controls/CValidEdit.h"
#include "ladder_editor/COperandTypeCombo.h"

#include <map>
#include <vector>

class CDataExchange;
class CDialog;

struct OperandRow {
    int source;  // operand-type combo id; its ordinal is the row's index + 1
    int value;   // constant field id (0: the page shows the constant itself)
    int number;  // operand number field id
    int offset;  // the cell's offset in the record
};

class COperandRows {
public:
    enum { MAX_ROWS = 7 };
    // constantOnN: the constant a row takes when "N" is chosen (and the
    // text a reference row's constant field shows).
    COperandRows(CDialog& page, const OperandRow* rows, int count, int constantOnN);

    void Bind(CDataExchange* pDX);
    // Ordinals, the mask "#####" and the sources of the series.
    void Init(BOOL series3);
    // Overlaid rows show either the constant or the number field; the
    // others enable one and disable the other.
    void SetOverlaid(BOOL overlaid) { m_bOverlaid = overlaid; }
    // The constants a row takes; a row whose lowest is 1 stores 0 as 1.
    void SetRange(int row, int lowest, int highest);
    // Rows whose constant is typed in a digits-only masked edit ("#####")
    // instead of the signed integer edit; set before the page binds them.
    void SetMaskedFrom(int row) { m_nFirstMasked = row; }
    int Count() const { return m_count; }
    const OperandRow& Row(int row) const { return m_rows[row]; }
    int SourceShown(int row) const { return m_shownSource[row]; }
    // The block's error coil: a kind combo ("NOP", "M", "N") and its
    // number, M and N numbers up to `limit`.
    void SetErrorCoil(int kindCombo, int numberField, int offset);
    void SetErrorCoilLimit(int limit) { m_nErrorCoilLimit = limit; }

    void Show(const BYTE* record);
    void ShowRow(int row, BOOL shown);
    // A source change or popup result of one of the combos: TRUE when the
    // message was one of them (the page then shows its record again).
    BOOL OnPageMessage(UINT message, BYTE* record);
    // A change of a number or constant field or of the error coil; FALSE
    // for other controls. `reshow` is set when the page is to show its
    // record again.
    BOOL Route(UINT id, int code, BYTE* record, BOOL& reshow);
    void AppendControls(std::vector<int>& ids) const;

    // The page's own writes into its fields, which must not count as input.
    BOOL IsFilling() const { return m_nFilling > 0; }
    void SetText(int id, const CString& text);
    // A two-digit field's change (by the rule of OperandNumberEntry.h): TRUE
    // with the number when it is accepted, FALSE after its previous text was
    // put back.
    BOOL EnterNumber(int id, int limit, BOOL clamp, int& number);
    // Remembers a number field's text shown by the page.
    void ShowNumberText(int id, const CString& text);

private:
    void OnSource(int row, BYTE* cell);
    void OnPopup(int row, BYTE* cell);
    void OnConstant(int row, BYTE* cell);
    void ShowErrorCoil(const BYTE* record);
    BOOL OnErrorCoil(UINT id, int code, BYTE* record, BOOL& reshow);
    int RowOfField(UINT id, int OperandRow::*field) const;

    CDialog& m_page;
    const OperandRow* m_rows;
    int m_count;
    int m_nConstantOnN;
    BOOL m_bOverlaid = FALSE;
    int m_nFilling = 0;
    COperandTypeCombo m_combos[MAX_ROWS];
    BOOL IsMasked(int row) const { return row >= m_nFirstMasked; }
    int ConstantTyped(int row) const;

    CIntegerEdit m_values[MAX_ROWS];
    CMaskEdit m_masked[MAX_ROWS];
    int m_nFirstMasked = MAX_ROWS;
    int m_lowest[MAX_ROWS];
    int m_highest[MAX_ROWS];
    int m_shownSource[MAX_ROWS];
    std::map<int, CString> m_shownNumbers;
    int m_nErrorKind = 0;
    int m_nErrorNumber = 0;
    int m_nErrorOffset = 0;
    int m_nErrorCoilLimit = 0x7F;
};
