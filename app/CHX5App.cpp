// Start-up and exit of the program, the recent-project commands, the About
// box and the framework's document-open entry, which the main frame serves.
#include "app/CHX5App.h"

#include "app/AppProgramBaseUi.h"
#include "app/AppStartup.h"
#include "app/CAboutDlg.h"
#include "app/CHX5Doc.h"
#include "app/CMainFrame.h"
#include "controls/CErrorDlg.h"
#include "app/FbdHmiEditor.h"
#include "fbd/CFBDProgram.h"
#include "fbd_dialogs/FbdBlockEditors.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/AppGlobals.h"
#include "panel/PanelHost.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel_ladder/LadderPanelStation.h"
#include "platform/CDocTemplate.h"
#include "platform/CFile.h"
#include "platform/CMenu.h"
#include "platform/ProgramDir.h"
#include "platform/RecentFileList.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/ToolkitTranslation.h"
#include "print/LadderViewDialogs.h"
#include "resource.h"
#include "settings/FbdSimPopups.h"

// InitInstance runs the start-up steps in a fixed order, and the main frame, the glyph font or the
// command line can stop it by returning FALSE. After that the commands and the framework's open
// entry pass their work to the main frame. Two recent lists start from the same stored entries:
// the project list serves the menu, while the standard list is what ExitInstance saves. Exit also
// releases the font file and language library and unhooks the window interface.
BEGIN_MESSAGE_MAP(CHX5App, CWinApp)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1,                   OnUpdateRecentFileMenu)
    ON_COMMAND(ID_FILE_OPEN,                                  OnFileOpen)
    ON_COMMAND(ID_APP_ABOUT,                                  OnAppAbout)
    ON_COMMAND(ID_APP_EXIT,                                   OnAppExit)
END_MESSAGE_MAP()

namespace {

const char kLanguageLibrary[] = "libradizudodu.so";
// The settings directory when no brand word is found, and the values' file.
const char kSettingsKey[] = "hx5";
const char kProfileFile[] = "VOQ.ini";
const char kRecentSection[] = "Recent File List";
const char kRecentEntry[] = "File%d";
const int kRecentCount = 4;
const int kRecentDisplayLength = 30;

CAppProgramBaseUi g_programBaseUi;

} // namespace

CHX5App::CHX5App() : m_pDocTemplate(nullptr), m_hLangLib(FALSE)
{
    // This key holds until UseBrandSettingsKey finds a brand word and replaces it.
    SetRegistryKey(kSettingsKey);
    SetProfileFileName(kProfileFile);
}

CHX5App::~CHX5App() = default;

BOOL CHX5App::InitInstance()
{
    LoadLanguageResources();
    // The brand can switch the settings key, so this step comes before the recent lists are read.
    // The word is kept because the shell registration needs it later.
    const CString brand = UseBrandSettingsKey();
    LoadRecentProjectLists();
    // Both the shell registration and the glyph font step below build their paths from this
    // global.
    g_strProgramDir = GetProgramDir();
    RegisterDocumentTemplate();
    // The interface object is static, so the pointer stays valid for the whole run. It is set
    // before a main frame or a project can exist.
    SetProgramBaseUi(&g_programBaseUi);
    if (!CreateMainFrame())
        return FALSE;
    RegisterShellDocumentType(brand, g_strProgramDir);
    // The font file comes before the command line: the program objects of a
    // project opened from it read their menu glyphs from the font file.
    if (!OpenGlyphFont())
        return FALSE;
    if (!ProcessCommandLine())
        return FALSE;
    // The window is shown last, so a start that fails at the font or the command line never
    // reaches the maximized display.
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

// Keeps the load result in m_hLangLib, which tells ExitInstance whether there is a library to
// unload.
void CHX5App::LoadLanguageResources()
{
    m_hLangLib = LoadLanguageLibrary(kLanguageLibrary);
    // The own set is Chinese: the toolkit's file dialogs and buttons follow.
    if (!m_hLangLib)
        InstallToolkitTranslation("zh_CN");
}

CString CHX5App::UseBrandSettingsKey()
{
    const CString brand = LoadBrandWord();
    // An empty brand word leaves the constructor's key in force and is still returned; the shell
    // registration then takes its default row.
    if (!brand.IsEmpty())
        SetRegistryKey(brand);
    return brand;
}

void CHX5App::LoadRecentProjectLists()
{
    // Both lists read the same section and the same four entries, so they begin equal. They part
    // when OnOpenRecentFile removes a path, which it does only in the project list.
    m_pStandardMRU = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, kRecentSection,
                                                       kRecentEntry, kRecentCount);
    m_pStandardMRU->ReadList();
    m_pProjectMRU = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, kRecentSection,
                                                      kRecentEntry, kRecentCount,
                                                      kRecentDisplayLength);
    m_pProjectMRU->ReadList();
}

void CHX5App::RegisterDocumentTemplate()
{
    m_pDocTemplate = new CMultiDocTemplate(IDR_HX5TYPE, RUNTIME_CLASS(CHX5Doc),
                                           RUNTIME_CLASS(CLadderFrame), RUNTIME_CLASS(CLADView));
    AddDocTemplate(m_pDocTemplate);
    // These hooks and the panel stations are installed before the main frame is created and before
    // a project can be opened.
    InstallLadderViewDialogs();
    InstallFbdBlockDialogs();
    InstallFbdHmiEditor();
    InstallFbdParamList();
    InstallFbdSimPopups();
    // The views' panels run on the kinds' station adapters, which sit above
    // the views.
    InstallPanelStation<CLadderProgram, LadderPanelStation>();
    InstallPanelStation<CFBDProgram, FbdPanelStation>();
}

BOOL CHX5App::CreateMainFrame()
{
    CMainFrame* frame = new CMainFrame;
    // A frame whose creation failed has destroyed and deleted itself.
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    // A project file dropped on the main window is opened.
    frame->DragAcceptFiles();
    // Set only after LoadFrame has succeeded, so a frame that deleted itself is never left in
    // m_pMainWnd.
    m_pMainWnd = frame;
    return TRUE;
}

BOOL CHX5App::OpenGlyphFont()
{
    // The file stays open in this global for the whole run; ExitInstance deletes it.
    g_pGlyphFontFile = OpenGlyphFontFile(g_strProgramDir);
    if (g_pGlyphFontFile)
        return TRUE;
    ShowErrorString(IDS_FILES_MISSING);
    return FALSE;
}

BOOL CHX5App::ProcessCommandLine()
{
    CCommandLineInfo cmdInfo;
    // Presetting a command other than the default FileNew keeps a start without a file name from
    // asking for a new document.
    cmdInfo.m_nShellCommand = CCommandLineInfo::FileDDE;
    ParseCommandLine(cmdInfo);
    if (cmdInfo.m_strFileName.IsEmpty())
        return TRUE;
    // The argument arrives in the desktop's encoding; the system's paths are GBK.
    cmdInfo.m_strFileName = FromOsPath(cmdInfo.m_strFileName.Bytes());
    // The parser turns only FileNew into FileOpen by itself, so with the preset above the open
    // command has to be set by hand. ProcessShellCommand then reaches the project through
    // OpenDocumentFile.
    cmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
    return ProcessShellCommand(cmdInfo);
}

int CHX5App::ExitInstance()
{
    // Exit may follow a start that never opened the font; deleting a null pointer does nothing.
    delete g_pGlyphFontFile;
    g_pGlyphFontFile = nullptr;
    if (m_hLangLib)
        UnloadLanguageLibrary();
    m_hLangLib = FALSE;
    // Only the standard list is saved, so a path removed from the menu's list during the run stays
    // in the stored entries.
    if (m_pStandardMRU)
        m_pStandardMRU->WriteList();
    SetProgramBaseUi(nullptr);
    return CWinApp::ExitInstance();
}

CDocument* CHX5App::OpenDocumentFile(const char* lpszFileName)
{
    CMainFrame* frame = CMainFrame::Get();
    if (!frame)
        return nullptr;
    // The main frame does the opening; the document returned is the one the frame holds
    // afterwards.
    frame->OpenProject(lpszFileName);
    return frame->GetDocument();
}

void CHX5App::AddToRecentFileList(const char* lpszPathName)
{
    if (m_pProjectMRU)
        m_pProjectMRU->Add(lpszPathName);
    if (m_pStandardMRU)
        m_pStandardMRU->Add(lpszPathName);
}

BOOL CHX5App::OnOpenRecentFile(UINT nID)
{
    // The ids run in sequence from FILE1 to FILE4, so the third menu entry gives index 2 and the
    // range is 0 to 3.
    const int index = int(nID - ID_FILE_MRU_FILE1);
    CMainFrame* frame = CMainFrame::Get();
    // TRUE marks the command as handled even when the slot is empty; FALSE would let the framework
    // offer it to further handlers.
    if (!m_pProjectMRU || !frame || index >= m_pProjectMRU->GetCount())
        return TRUE;
    // A project that cannot be opened leaves the menu, and the entries after it move up.
    if (!frame->OpenProject((*m_pProjectMRU)[index]))
        m_pProjectMRU->Remove(index);
    return TRUE;
}

void CHX5App::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pProjectMRU)
        UpdateRecentFileMenu(pCmdUI, *m_pProjectMRU);
}

void CHX5App::OnFileOpen()
{
    if (CMainFrame* frame = CMainFrame::Get())
        frame->DoFileOpen();
}

void CHX5App::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CHX5App::OnAppExit()
{
    // Closing goes through WM_CLOSE, so the exit command takes the same path as the window's own
    // close button.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}
