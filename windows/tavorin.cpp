// Start-up: the application, its title, the four windows, the event loop.
#include "application.h"
#include "fonts.h"
#include "forms.h"
#include "main.h"
#include "terminationsignals.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavorin"));
    QApplication::setApplicationVersion(QStringLiteral(TAVORIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavorin.Tavorin"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/256/tavorin.png")));
    setApplicationTitle(QStringLiteral("Tavorin"));
    installFontSubstitutes();

    Forms forms;
    onTerminationSignal(forms.Index, [&forms] { forms.Index->Salir1Click(); });
    forms.Index->show();
    return QApplication::exec();
}
