# The layers of the system code, read by the build (which libraries exist and
# what each links) and by the include-direction check (CheckLayers.cmake).
# docs/LAYERS.md explains the rule; this file is its one definition.

# Folders holding model code, from the bottom up: each may include the ones
# before it, never one after it, and no window code at all. The panel shows
# HMI screens, so the HMI model sits below it. The panel's kind-free part
# (panel/) sits below each station kind's pages (panel_ladder/, panel_fbd/),
# which reach a station through its role interfaces.
set(HX5_MODEL_FOLDERS link ladder fbd hmi panel panel_ladder panel_fbd)
# The project-file codec sits on every station kind's program, so on top.
list(APPEND HX5_MODEL_FOLDERS project)

# Folders holding window code, from the bottom up. The window layer sits on
# the whole model layer and on controls/; app/ is the top. The panel's window
# part (geometry, painter) sits below the views that host it.
set(HX5_WINDOW_FOLDERS link panel ladder ladder_editor fbd fbd_dialogs hmi
    settings lists print app)

# The window sources of the folders that hold model code too, by base name:
# NAME stands for NAME.h, NAME.cpp and the split files NAME_*.cpp, in the
# folder or below it. Every other source of these folders is model code; a
# folder listed only above is window code throughout.
set(HX5_WINDOWS_link
    CAssignIpDlg
    CCompareDlg
    CConnectPortDlg
    CFrameCommandUi
    CFrameLinkUi
    CModulePasswordDlg
    CPasswordChangeDlg
    CPasswordEntryDlg
    CPasswordSetDlg
    CPasswordWindow
    CPortDlg
    CStationPasswordWindows
    StationFrameBars)
set(HX5_WINDOWS_ladder
    CLADView
    CLadderFrame)
set(HX5_WINDOWS_fbd
    CFBDFrame
    CFBDView
    FbdClipboard
    FbdDiagramPainter
    FbdTool
    FbdSelectTool
    FbdSplitTool
    FbdWireTool
    FbdPlaceTool)
set(HX5_WINDOWS_panel
    PanelHost
    PanelLayout
    PanelPainter
    PanelPictures)
# The panel folders and the one program kind each may know: panel/ knows
# none; in a kind's folder only the station adapter (its base name and split
# files) includes program classes (ladder/, fbd/), its pages and editors
# reach the station through IPanelStation and its role interfaces.
set(HX5_PANEL_FOLDERS panel panel_ladder panel_fbd)
set(HX5_PANEL_STATION_ADAPTERS_panel_ladder LadderPanelStation)
set(HX5_PANEL_STATION_ADAPTERS_panel_fbd FbdPanelStation)
# Headers of ladder/ that hold plain records and no program class: the
# ladder page builders (panel_ladder/) may read them.
set(HX5_PANEL_RECORD_HEADERS_panel_ladder
    ladder/LadderSimState.h
    ladder/HmiRender.h
    ladder/ParamCell.h)
set(HX5_WINDOWS_hmi
    CChineseInputDlg
    CFBDHMITextDlg
    CHmiItemList
    CHmiTextDlgBase
    CLadderHMITextDlg
    CPhoneNumberDlg
    HmiPreview)
set(HX5_WINDOWS_panel_ladder)
set(HX5_WINDOWS_panel_fbd)
set(HX5_WINDOWS_project)

# TRUE in out_var when the file (a path) is one of the folder's window sources.
function(hx5_is_window_source folder path out_var)
  get_filename_component(base ${path} NAME_WE)
  set(result FALSE)
  if(NOT folder IN_LIST HX5_MODEL_FOLDERS)
    set(result TRUE)
  endif()
  foreach(name IN LISTS HX5_WINDOWS_${folder})
    if(base STREQUAL name OR base MATCHES "^${name}_")
      set(result TRUE)
    endif()
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()
