// The one application object: prepares everything that lives for the whole
// run (language resources, brand and settings key, recent projects, program
// directory, document template, main frame, shell registration, glyph font
// file), opens a project named on the command line, and undoes it at exit.
#pragma once

#include "platform/CWinApp.h"

#include <memory>

class CCmdUI;
class CMultiDocTemplate;
class CRecentFileList;

class CHX5App : public CWinApp {
public:
    CHX5App();
    ~CHX5App() override;

    // ---- life cycle ----
    BOOL InitInstance() override;
    int ExitInstance() override;
    CDocument* OpenDocumentFile(const char* lpszFileName) override;
    void AddToRecentFileList(const char* lpszPathName) override;

    // ---- start-up steps, in the order InitInstance runs them ----
    void LoadLanguageResources();
    // The brand word names the settings key; returns it.
    CString UseBrandSettingsKey();
    void LoadRecentProjectLists();
    void RegisterDocumentTemplate();
    BOOL CreateMainFrame();
    // FALSE (after the error box) when CHS16.FON cannot be opened.
    BOOL OpenGlyphFont();
    BOOL ProcessCommandLine();

    // ---- recent projects ----
    // The list the File menu shows and opens from (read at start, never written).
    CRecentFileList* GetProjectMRU() const { return m_pProjectMRU.get(); }
    // The framework's list: every addition too, written back at exit.
    CRecentFileList* GetStandardMRU() const { return m_pStandardMRU.get(); }

    CMultiDocTemplate* m_pDocTemplate;
    BOOL m_hLangLib; // the language library is loaded

protected:
    // ---- command handlers ----
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnFileOpen();
    afx_msg void OnAppAbout();
    afx_msg void OnAppExit();
    // ---- update handlers ----
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

private:
    std::unique_ptr<CRecentFileList> m_pProjectMRU;
    std::unique_ptr<CRecentFileList> m_pStandardMRU;

    DECLARE_MESSAGE_MAP()
};
