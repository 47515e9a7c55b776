#ifndef LOGCATEGORIES_H
#define LOGCATEGORIES_H

#include <QLoggingCategory>

// One category per subsystem, declared at the lowest layer so that every
// layer may log without reaching upwards. Only warnings are shown unless
// the user asks for more, e.g. QT_LOGGING_RULES="orvelle.capture.debug=true"
// or "orvelle.*.debug=true": a working day prints nothing.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcCapture)
Q_DECLARE_LOGGING_CATEGORY(lcGallery)
Q_DECLARE_LOGGING_CATEGORY(lcPreview)
Q_DECLARE_LOGGING_CATEGORY(lcScene)
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

#endif // LOGCATEGORIES_H
