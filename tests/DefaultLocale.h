// Sets the default locale for the lifetime of the object, then puts the
// previous one back: for tests that run under another language.
#pragma once

#include <QLocale>

class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_saved); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_saved = QLocale();
};
