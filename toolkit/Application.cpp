/*
 * Runs the program's event loop, owns its main form and reports errors. SetMainForm comes before
 * Run, which destroys the form once the loop ends.
 */
#include "Application.h"

#include "Graphics.h"
#include "SysUtils.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>

namespace {

TApplication theApplication;

}  // namespace

TApplication* const Application = &theApplication;

void TApplication::Initialize()
{
    InstallFontSubstitutes();
    // The classic style draws the sunken edit boxes and etched frames of the
    // designed window.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
}

void TApplication::SetMainForm(QWidget* form, std::function<void()> forget)
{
    mainForm_ = form;
    forgetMainForm_ = std::move(forget);
}

int TApplication::Run()
{
    const int code = QApplication::exec();
    // The form goes while the QApplication still exists, and the callback follows, so it must not
    // use the form any more.
    delete mainForm_;
    mainForm_ = nullptr;
    if (forgetMainForm_)
        forgetMainForm_();
    return code;
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}

void TApplication::HandleException(const std::exception& e)
{
    const auto* conversion = dynamic_cast<const EConvertError*>(&e);
    // A conversion error carries its message as a QString; other exceptions are read as UTF-8.
    const QString message = conversion ? conversion->Message() : QString::fromUtf8(e.what());
    // A handler set here replaces the message box.
    if (OnShowException) {
        OnShowException(message);
        return;
    }
    QMessageBox::critical(mainForm_, mainForm_ ? mainForm_->windowTitle() : QString(), message);
}
