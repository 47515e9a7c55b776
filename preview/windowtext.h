#ifndef WINDOWTEXT_H
#define WINDOWTEXT_H

#include <QCoreApplication>

// The preview window's texts are translated in the window's own context,
// whichever of its parts shows them: `WindowText::tr("Save")`.
struct WindowText
{
    Q_DECLARE_TR_FUNCTIONS(PreviewWindow)
};

#endif // WINDOWTEXT_H
