// The application object, the entry point and the loop: toolkit start with
// LC_NUMERIC reset to "C", InitInstance, the loop with idle updates when it
// is about to wait, ExitInstance.
#include "platform/CWinApp.h"

#include "platform/CDocTemplate.h"
#include "platform/CFrameWnd.h"
#include "platform/GuiInput.h"
#include "platform/qt/WndImpl.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOption>
#include <QThread>
#include <clocale>
#include <map>
#include <utility>

// Keeps a chain of application objects with the newest one current, and drives that one from start
// to exit. AfxWinMain takes the current object, creates the toolkit, stores the arguments and then
// calls InitInstance, Run and ExitInstance in that order. An application object must therefore
// exist before AfxWinMain is called, and ParseCommandLine finds the arguments from InitInstance
// on. The pump functions at the end let a caller wait while events are still handled, without
// entering Run.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
CWinApp* g_pApp = nullptr;

// The toolkit's style builds its standard pictures (bar extension arrows,
// dock title buttons) anew on every request, decoding image files each
// time, and every new bar, dock and menu bar asks for them. They do not
// change while the program runs, so each is built once.
class CachedIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // A null option falls back to the application's layout direction, so such a call shares its
    // entry with calls that pass an option of the same direction. The option and widget of the
    // first request decide the picture that is kept.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        // The pictures differ only by the direction they point in.
        const Key key(standardIcon, option ? option->direction : QGuiApplication::layoutDirection());
        auto it = m_icons.find(key);
        if (it == m_icons.end())
            it = m_icons.emplace(key, QProxyStyle::standardIcon(standardIcon, option, widget)).first;
        return it->second;
    }

private:
    using Key = std::pair<StandardPixmap, Qt::LayoutDirection>;
    // Mutable because standardIcon is const in the base class, yet has to store what it builds.
    mutable std::map<Key, QIcon> m_icons;
};

void UseCachedStandardIcons()
{
    // The proxy wraps a style of the same name as the one in use, so the look stays the same.
    // QApplication takes ownership of it.
    QApplication::setStyle(new CachedIconStyle(QApplication::style()->name()));
}

} // namespace

CWinApp::CWinApp(const char* lpszAppName) : m_pPrevApp(g_pApp)
{
    m_strAppName = lpszAppName ? lpszAppName : "";
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = m_pPrevApp;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::OnIdle(long)
{
    // The cast gives null both for a missing main window and for one that is not a frame, so
    // either case skips the update.
    auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    if (frame && frame->IsWindow())
        frame->OnIdleUpdateCmdUI();
    return FALSE;
}

int CWinApp::Run()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return -1;
    // Closing the last window no longer ends exec by itself; it takes a call to exit, as
    // AfxPostQuitMessage makes.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!m_pMainWnd || !m_pMainWnd->IsWindow())
        return 0;
    bool inIdle = false;
    QMetaObject::Connection idle = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
        [this, &inIdle]() {
            // If OnIdle runs a nested event loop, the dispatcher signals again before the first
            // call has returned; the flag stops that recursion.
            if (inIdle)
                return;
            inIdle = true;
            OnIdle(0);
            inIdle = false;
        });
    int code = QApplication::exec();
    // The lambda holds a reference to the local inIdle, so the connection must be gone before this
    // function returns.
    QObject::disconnect(idle);
    return code;
}

CDocument* CWinApp::OpenDocumentFile(const char*) { return nullptr; }
void CWinApp::AddToRecentFileList(const char*) {}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // The vector's unique_ptr takes ownership here; the caller must not delete the template.
    m_templates.emplace_back(pTemplate);
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const
{
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (int i = 1; i < m_argc; i++) {
        const char* arg = m_argv[i];
        // With the arguments "-x a.txt b.txt" the option is skipped, a.txt is taken, and b.txt is
        // passed over because a name is already set.
        if (!arg || arg[0] == '-' || !rCmdInfo.m_strFileName.IsEmpty())
            continue;
        rCmdInfo.m_strFileName = arg;
        // Just the default command turns into FileOpen; a command the caller set beforehand stays
        // and merely gains the file name.
        if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FileNew)
            rCmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileOpen:
        OpenDocumentFile(rCmdInfo.m_strFileName);
        return TRUE;
    case CCommandLineInfo::FileNew:
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::FileNothing:
        return TRUE;
    default:
        return FALSE;
    }
}

CWinApp* AfxGetApp() { return g_pApp; }
CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

CString AfxGetAppTitle()
{
    if (g_pApp && !g_pApp->m_strAppName.IsEmpty())
        return g_pApp->m_strAppName;
    CString title;
    title.LoadString(57344);
    return title;
}

void AfxPostQuitMessage(int nExitCode)
{
    if (QCoreApplication::instance())
        QCoreApplication::exit(nExitCode);
}

BOOL AfxIsGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

BOOL AfxInitToolkit(int argc, char** argv)
{
    if (QCoreApplication::instance()) {
        // Whoever created the application first wins: the arguments are ignored, and a core
        // application without widgets gives FALSE.
        WndInitMessagePump();
        return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    }
    static int s_argc = 1;
    static char s_name[] = "hx5";
    static char* s_argv[] = { s_name, nullptr };
    static int* pArgc = &s_argc;
    static char** pArgv = s_argv;
    if (argc > 0 && argv) {
        // The toolkit keeps references to these for the whole run.
        static int keptArgc;
        // QApplication holds argc by reference, so the parameter, which dies on return, is copied
        // to a static. The argv array is used in place and must outlive the application.
        keptArgc = argc;
        pArgc = &keptArgc;
        pArgv = argv;
    }
    new QApplication(*pArgc, pArgv);
    UseCachedStandardIcons();
    // Numbers are read and written in the "C" locale whatever the user's.
    std::setlocale(LC_NUMERIC, "C");
    WndInitMessagePump();
    return TRUE;
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app || !AfxInitToolkit(argc, argv))
        return -1;
    // Stored before InitInstance, which may call ParseCommandLine.
    app->m_argc = argc;
    app->m_argv = argv;
    // ExitInstance also runs after a failed start, so it must cope with a half-initialised
    // application.
    if (!app->InitInstance()) {
        app->ExitInstance();
        return -1;
    }
    int code = app->Run();
    int exitCode = app->ExitInstance();
    // A nonzero loop code wins: 2 from Run and 3 from ExitInstance give 2, while 0 and 3 give 3.
    return code != 0 ? code : exitCode;
}

void AfxPumpMessages(UINT nMilliseconds)
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The condition never holds, so this pumps for the whole time and the result means nothing.
    if (nMilliseconds)
        AfxPumpUntil([] { return FALSE; }, nMilliseconds);
}

BOOL AfxPumpUntil(const std::function<BOOL()>& done, UINT nTimeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds gives TRUE even with a
    // timeout of 0.
    while (!done()) {
        if (clock.elapsed() >= qint64(nTimeoutMs))
            return FALSE;
        // processEvents returns at once when nothing is pending; the short sleep after it keeps
        // the wait from taking a full processor core.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return TRUE;
}
