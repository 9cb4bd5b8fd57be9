// The I/O link block's dialog: its name among the free L names, send or
// receive, the run of coils (kind, first number, points) and, receiving, the
// block of eight link bits W it reads; a sending block writes its station's
// own block.
#pragma once

#include "fbd_dialogs/CBlockNameDlg.h"

class CLinkBlockDlg : public CBlockNameDlg {
public:
    explicit CLinkBlockDlg(CWnd* pParentWnd = nullptr);

    // The block of eight W bits a station sends in: its module station
    // number modulo 8, as the ladder's link blocks count it.
    static int OwnWBlockOf(int stationId);

    CString m_strStart = "1";
    CComboBox m_cbKind;
    CComboBox m_cbWBlock;
    int m_nDirection = 0;  // 0 send, 1 receive
    int m_nStart = 1;
    int m_nPoints = 8;
    int m_nWStart = 1;     // 1, 9, ... 57
    int m_nKind = 0;       // I, X, Q, Y, M, N
    int m_nKindCapacity = 0;
    int m_nOwnWBlock = 0;  // the block this station sends in, 0-7
    // The coil kinds' capacities of the station's model, by kind index.
    int m_anCapacity[6] = {};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSelchangeName() override;
    BOOL ReadOwnFields() override;
    void OnSend();
    void OnReceive();
    void OnSelchangeKind();
    void OnSelchangeWBlock();
    void OnChangePoints();
    void OnChangeStart();

    DECLARE_MESSAGE_MAP()
};
