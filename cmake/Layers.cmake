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

# The platform header that brings in windows: model code reads neither it
# nor a header that includes it.
set(HX5_WINDOW_HEADER platform/CWnd.h)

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
# The model folders that hold the program classes, and the folders kept
# apart from them: a model file of a folder in HX5_ADAPTED_FOLDERS reads no
# header of a program folder but the plain record headers, unless it is one
# of the folder's adapters. HX5_ADAPTERS_<folder> names each adapter as
# NAME=PATH: NAME.h and NAME.cpp (one adapter file, no split files) may read the
# program folder or header PATH, and no other. The panel's machine, its
# pages and every other panel model file reach a station through
# IPanelStation, the ladder page builders through the records view the
# ladder adapter fills (LadderPanelRecords). A folder of one kind's pages
# gets its own list with that kind's adapter alone (docs/LAYERS.md):
# panel/ is kind-free, panel_ladder/ and panel_fbd/ reach their kind's
# program through their adapter alone.
set(HX5_PROGRAM_FOLDERS ladder fbd)
set(HX5_ADAPTED_FOLDERS panel panel_ladder panel_fbd)
set(HX5_ADAPTERS_panel)
set(HX5_ADAPTERS_panel_ladder LadderPanelStation=ladder)
# One station kind's pages do not use the other's.
set(HX5_APART_FOLDERS panel_ladder panel_fbd)
# The FBD adapter decodes its settings replies with the decoders kept beside
# the ladder ones.
set(HX5_ADAPTERS_panel_fbd
    FbdPanelStation=fbd
    FbdPanelStation=ladder/image/SettingsReplies.h)
# Headers of the program folders that hold plain records and no program
# class, per adapted folder: every file of the folder may read them (the
# ladder page builders; panel/ reads none).
set(HX5_RECORD_HEADERS_panel_ladder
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
