#ifndef FOCUSSTACKCOMMAND_H
#define FOCUSSTACKCOMMAND_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QTextStream;

// The command line's focus stack, for scripts and batches, run before any
// window is built and without a display:
//
//     orvelle --focus-stack [--height-map MAP] OUT IN1 IN2 ...
//
// fuses the photos IN1, IN2, ... into the new photo OUT (and a height map
// picture MAP). Quiet when it succeeds; otherwise one line on the standard
// error, "ERROR: " and the reason, and a status that is not 0.
class FocusStackCommand
{
    Q_DECLARE_TR_FUNCTIONS(FocusStackCommand)

public:
    enum Status {
        Fused = 0,
        // Unreadable or unsuitable pictures, an output that exists, a
        // failed write.
        Failed = 1,
        // A command line that names no output or no pictures at all.
        Usage = 2
    };

    struct Arguments
    {
        QString output;
        QString heightMap;
        QStringList inputs;
        // Why the command line is not a focus stack command; empty when it is.
        QString error;
    };

    static constexpr const char *Option = "--focus-stack";

    // Whether the program was started for the command (its first argument).
    static bool isRequested(int argc, char *argv[]);
    // Runs it in its own application object; the process's exit status.
    static int run(int argc, char *argv[]);

    // The arguments after the option.
    static Arguments parse(const QStringList &arguments);
    // Fuses as `arguments` say, writing the one line of a failure to `errors`.
    static Status execute(const Arguments &arguments, QTextStream &errors);
};

#endif // FOCUSSTACKCOMMAND_H
