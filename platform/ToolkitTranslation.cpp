// Loads the toolkit's translation catalogue from its installed
// translations folder and installs it on the application.
#include "platform/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <string>

namespace {

// Set together by a successful install and reset together by removal; a null translator means none
// is installed.
std::string g_locale;
QTranslator* g_translator = nullptr;

} // namespace

BOOL InstallToolkitTranslation(const char* locale)
{
    if (!locale || !QCoreApplication::instance())
        return FALSE;
    auto* next = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!next->load(QString("qtbase_") + QString::fromLatin1(locale), folder)) {
        delete next;
        return FALSE;
    }
    // Reached only once the new catalogue has loaded, so a failed load leaves the previous
    // translator and locale in force.
    RemoveToolkitTranslation();
    g_translator = next;
    QCoreApplication::installTranslator(g_translator);
    g_locale = locale;
    return TRUE;
}

void RemoveToolkitTranslation()
{
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
    }
    g_translator = nullptr;
    g_locale.clear();
}

const char* ToolkitTranslationLocale()
{
    // Points into g_locale, so the next install or removal changes or invalidates it; copy the
    // text to keep it.
    return g_locale.c_str();
}
