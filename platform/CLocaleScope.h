// Runs a stretch of formatting or parsing in the "C" locale on the current
// thread and restores the caller's locale after, so that numbers and dates
// in files never follow the user's locale.
#pragma once

#include <locale.h>

locale_t CLocale();

class CLocaleScope {
public:
    CLocaleScope() : m_old(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_old); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_old;
};
