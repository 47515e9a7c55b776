/*
 * Runs a focus stack from the command line without a window. run() builds a console application
 * object, installs a translation chosen from the saved language or the system locale, and strips
 * the program name and the option from the arguments. It then passes them through parse() and
 * execute(). parse() only splits the arguments into an optional height map, an output and the
 * inputs, and records a usage error rather than failing. execute() either reports that error or
 * runs a FocusStackJob and turns its outcome into the exit status.
 */
#include "focusstackcommand.h"

#include "startup.h"

#include "capture/focusstackjob.h"

#include <QLocale>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>

#include <cstring>

bool FocusStackCommand::isRequested(int argc, char *argv[])
{
    // Only the first argument counts: the option placed after any other argument does not start
    // the command.
    return argc > 1 && std::strcmp(argv[1], Option) == 0;
}

FocusStackCommand::Arguments FocusStackCommand::parse(const QStringList &arguments)
{
    Arguments parsed;
    QStringList rest = arguments;
    // The height-map option is recognised only directly after --focus-stack; anywhere else it
    // would be taken as the output or an input.
    if (!rest.isEmpty() && rest.first() == QLatin1String("--height-map")) {
        rest.removeFirst();
        if (rest.isEmpty()) {
            parsed.error = tr("--height-map needs the name of a picture to write.");
            return parsed;
        }
        parsed.heightMap = rest.takeFirst();
    }
    if (rest.isEmpty()) {
        parsed.error = tr("Usage: orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...");
        return parsed;
    }
    parsed.output = rest.takeFirst();
    // The inputs may be empty here: "OUT" alone parses with no error, and whatever follows is left
    // to FocusStackJob.
    parsed.inputs = rest;
    return parsed;
}

FocusStackCommand::Status FocusStackCommand::execute(const Arguments &arguments,
                                                     QTextStream &errors)
{
    if (!arguments.error.isEmpty()) {
        errors << "ERROR: " << arguments.error << '\n';
        return Usage;
    }
    FocusStackJob job(arguments.inputs, arguments.output);
    if (!arguments.heightMap.isEmpty())
        job.setHeightMap(arguments.heightMap);
    if (!job.run()) {
        errors << "ERROR: " << job.errorString() << '\n';
        return Failed;
    }
    // Unaligned pictures do not fail the command: the status stays Fused and only a warning line
    // is written.
    if (job.unaligned() > 0) {
        errors << "WARNING: "
               << tr("Pictures that could not be aligned and were fused where they lay: %1.")
                      .arg(job.unaligned())
               << '\n';
    }
    return Fused;
}

int FocusStackCommand::run(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelle Pro"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvelle Pro"));

    // The language the window would speak.
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope,
                          QCoreApplication::applicationName(), QStringLiteral("Settings"));
    QTranslator translator;
    // The translator is installed only when a translation was loaded; it lives on run()'s stack
    // for the whole command.
    if (!loadStartupTranslation(&translator, QCoreApplication::applicationDirPath() + QLatin1Char('/'),
                                store.value(QStringLiteral("Language")).toString(),
                                QLocale::system().name())
             .isEmpty())
        QCoreApplication::installTranslator(&translator);

    QStringList arguments = QCoreApplication::arguments();
    // Drops the program name and the option itself, e.g. "orvelle --focus-stack OUT A B" leaves
    // OUT, A, B.
    arguments = arguments.mid(2);
    QTextStream errors(stderr);
    return execute(parse(arguments), errors);
}
