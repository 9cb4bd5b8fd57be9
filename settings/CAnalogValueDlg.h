// The popup that sets a high-speed input block's simulated frequency (0 to
// 1000 Hz) with an edit, a slider and a spin while an FBD station simulates.
// Every change goes at once into the block and into the station's table of
// high-speed input values, which the simulation reads.
#pragma once

#include "controls/CValidEdit.h"
#include "platform/CDialog.h"
#include "platform/CSliderCtrl.h"
#include "platform/CSpinButtonCtrl.h"

class CFBDProgram;
class CFBDView;

constexpr int HS_VALUE_MAX = 1000;
constexpr int HS_VALUE_PAGE = 100;

class CAnalogValueDlg : public CDialog {
public:
    explicit CAnalogValueDlg(CWnd* pParentWnd = nullptr);

    // After the window is made and the block named: ranges, then Refresh.
    void SetupRange();
    // Slider, spin and edit show m_position, which becomes the value.
    void Refresh();

    CMaskEdit m_edit;
    CSpinButtonCtrl m_spin;
    CSliderCtrl m_slider;
    int m_position = 0;
    float m_value = 0;
    int m_elemType = 0;
    int m_elemIndex = 0;
    CFBDView* m_view = nullptr;
    CFBDProgram* m_program = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnChangeValue();
    void WriteBack();

    // Set while Refresh writes the edit: its change is not the user's.
    BOOL m_bRefreshing = FALSE;
};
