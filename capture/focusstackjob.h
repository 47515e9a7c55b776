#ifndef FOCUSSTACKJOB_H
#define FOCUSSTACKJOB_H

#include "focusstack.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Fuses photo files of a focus stack into a new photo: each input decoded
// once, when the fusion needs it; the result written through SafeFile as a
// new file (an existing one is never replaced), carrying the magnification
// of its inputs, and beside it, when asked for, a height map picture with
// the same magnification. The inputs are only read.
//
// The fused picture lies where the reference (middle) input lay, since the
// others were aligned to it; so it carries that input's resolution, and
// with it that input's magnification, by the rule every photo follows.
//
// run() works on the calling thread; cancel() may come from any other.
class FocusStackJob
{
    Q_DECLARE_TR_FUNCTIONS(FocusStackJob)

public:
    FocusStackJob(const QStringList &inputs, const QString &output);

    // Also writes a height map picture to `path`.
    void setHeightMap(const QString &path);
    void setProgress(const FocusStack::Progress &progress);
    void cancel();

    // What can be told without decoding a picture: at least two inputs,
    // each a picture file that can be read, all the same size, an output
    // (and height map) of a type the program writes that does not exist
    // yet. The first fault, in a sentence; empty when there is none.
    QString check() const;
    // Checks, fuses and writes. False on any fault (errorString()) or when
    // cancelled (wasCancelled()); nothing is written then.
    bool run();

    QString errorString() const { return m_error; }
    bool wasCancelled() const;
    // Inputs that alignment could not place (fused where they lay).
    int unaligned() const { return m_unaligned; }

    // Whether the program writes pictures of `path`'s type (by its suffix).
    static bool isWritablePicture(const QString &path);

private:
    QString checkOutput(const QString &path) const;
    cv::Mat load(int index, QString *error);
    bool write(const cv::Mat &picture, const QString &path);

    QStringList m_inputs;
    QString m_output;
    QString m_heightMap;
    FocusStack m_stack;
    int m_dotsPerMetre = 0;
    int m_unaligned = 0;
    QString m_error;
};

#endif // FOCUSSTACKJOB_H
