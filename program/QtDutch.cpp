/*
 * Loads the qtbase_nl translations and installs them; the application object owns the translator
 * and must exist first.
 */
#include "program/QtDutch.h"

#include <QCoreApplication>
#include <QTranslator>

bool InstallQtDutch(const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_nl"), folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}
