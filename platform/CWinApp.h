// The application object and the entry point: one CWinApp-derived object is
// constructed before main; AfxWinMain starts the toolkit, runs InitInstance,
// the message loop with idle updates, and ExitInstance.
#pragma once

#include "platform/CCmdTarget.h"
#include "platform/CString.h"

#include <functional>
#include <memory>
#include <vector>

class CDocTemplate;
class CDocument;
class CWnd;
struct PRINTDLG;

// The shell command a command line asks for.
class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };
    int m_nShellCommand = FileNew;
    CString m_strFileName;
};

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Registers this object as the application; a later one (a test's) stands
    // in until it is destroyed.
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop until the main window goes or AfxPostQuitMessage.
    virtual int Run();
    // Idle time: the main frame's bars are brought up to date. Returns FALSE (no more idle work).
    virtual BOOL OnIdle(long lCount);

    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    virtual void AddToRecentFileList(const char* lpszPathName);
    void AddDocTemplate(CDocTemplate* pTemplate);
    // Points the record at the application's printer settings (CPrintInfo.h).
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    CDocTemplate* GetFirstDocTemplate() const;

    // The first argument that is not an option becomes a file to open.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FileOpen opens through OpenDocumentFile, which reports its own failures;
    // FALSE only for a command that cannot be processed at all.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    CWnd* m_pMainWnd = nullptr;
    CString m_strAppName;
    int m_argc = 0;
    char** m_argv = nullptr;

private:
    CWinApp* m_pPrevApp;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The application's title for message boxes: m_strAppName, else string 57344.
CString AfxGetAppTitle();
// Ends the message loop with an exit code.
void AfxPostQuitMessage(int nExitCode);

// Creates the toolkit application once (with these arguments, or none) and
// sets LC_NUMERIC back to "C" after it. Tests call it with no arguments.
BOOL AfxInitToolkit(int argc = 0, char** argv = nullptr);
// TRUE on the thread that runs the toolkit's loop (windows live there), and
// wherever no toolkit application exists; FALSE on a worker thread.
BOOL AfxIsGuiThread();
// The program's entry: toolkit, InitInstance, loop, ExitInstance; returns the exit code.
int AfxWinMain(int argc, char** argv);

